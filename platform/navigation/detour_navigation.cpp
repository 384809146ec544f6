/*
 * Moves agents over a walkable mesh made from a scene's standing colliders, and answers path and
 * nearest-point queries on it. rebuild() turns the colliders into triangles and those into mesh_,
 * which may end up null, and cuts every walker loose from the old mesh. After that place() sets a
 * walker's corridor on a polygon, plan() fills it with a path, and moveAgents() pushes it along
 * step by step through walk(). publish() hands the outcome to the agent. The length of the way
 * ahead is cached in cornersLength, so whatever changes the corridor or the path has to reset it.
 */
#include "platform/navigation/detour_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics.h"
#include "platform/core/backend_access.h"

namespace velmora {

namespace {
constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 16;
// Closer than this to the stopping distance counts as arrived.
constexpr float kArrived = 0.01f;
// How far from the mesh an agent may stand and still be put on it.
constexpr Vec3 kPlacingReach{2, 4, 2};

// Detour takes and gives points as three floats in a row. The other way round, &v.x is passed,
// which relies on x, y and z lying together in Vec3.
Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Solid colliders that stay where they are: whatever moves by itself (agents,
// controllers, simulated bodies) or is marked to be left out is no ground or wall.
bool shapesTheFloorPlan(const Collider& c) {
    if (c.isTrigger() || dynamic_cast<const CharacterController*>(&c)) return false;
    const GameObject& object = c.gameObject();
    if (object.findInParent<NavMeshAgent>() || object.findInParent<NavMeshIgnore>()) return false;
    const Rigidbody* rigid = object.findInParent<Rigidbody>();
    return !rigid || rigid->isKinematic;
}

TriangleSoup floorPlan(Scene& scene) {
    TriangleSoup soup;
    for (const Collider* c : scene.findObjectsOfType<Collider>()) {
        if (shapesTheFloorPlan(*c)) appendTriangles(*c, soup);
    }
    return soup;
}

// The colliders of these objects, awake or not, that would shape their floor plan.
std::vector<const Collider*> groundColliders(const std::vector<GameObject*>& roots) {
    std::vector<const Collider*> all;
    for (const GameObject* root : roots) {
        for (const Collider* c : root->findAllInChildren<Collider>()) {
            if (c->enabled() && shapesTheFloorPlan(*c)) all.push_back(c);
        }
    }
    return all;
}

// Without settings WalkerSize keeps its own defaults. A cell size of 0 or less becomes 0.01; the
// other values pass as they are.
WalkerSize walkerSizeOf(const NavMeshSettings* settings) {
    if (!settings) return {};
    return {settings->agentRadius, settings->agentHeight, settings->agentClimb,
            settings->agentSlope, std::max(settings->cellSize, 0.01f)};
}

WalkerSize walkerSizeOf(Scene& scene) {
    return walkerSizeOf(scene.findObjectOfType<NavMeshSettings>());
}

WalkerSize walkerSizeOf(const std::vector<GameObject*>& roots) {
    for (const GameObject* root : roots) {
        if (const auto* settings = root->findInChildren<NavMeshSettings>()) {
            return walkerSizeOf(settings);
        }
    }
    return {};
}

using Bounds = WalkableMesh::Bounds;

Bounds unite(Bounds a, const Bounds& b) {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high)};
}

// Low above high marks a box that holds nothing. Unchecked, its two negative extents would
// multiply into a positive area: -2 by -2 gives 4.
double groundArea(const Bounds& b) {
    if (b.low.x > b.high.x) return 0;
    return (double(b.high.x) - b.low.x) * (double(b.high.z) - b.low.z);
}

// The box to blame: of those without which the rest would fit, the one that leaves the
// most ground (a far-off crate rather than the hall); when none would, the one whose
// leaving out shrinks the ground most.
size_t farthestReaching(const std::vector<Bounds>& boxes, float cellSize) {
    const size_t n = boxes.size();
    // before[i] unites the boxes ahead of i and after[i] those from i on, so leaving out box 1 of
    // three is before[1] with after[2]. That spares uniting all the others anew for each box.
    std::vector<Bounds> before(n + 1, WalkableMesh::boundsOf({}));
    std::vector<Bounds> after(n + 1, WalkableMesh::boundsOf({}));
    for (size_t i = 0; i < n; ++i) before[i + 1] = unite(before[i], boxes[i]);
    for (size_t i = n; i-- > 0;) after[i] = unite(after[i + 1], boxes[i]);
    size_t blamed = 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i) {
        const Bounds rest = unite(before[i], after[i + 1]);
        // A fitting rest of area 100 ranks -101 and one of area 0 ranks -1, while a refused rest
        // ranks 0 or more. The lowest rank wins, and of equal ones the first box.
        const double area = groundArea(rest);
        // Fitting rests rank below every other, the largest first.
        const double rank = WalkableMesh::refusal(rest, cellSize) ? area : -area - 1;
        if (rank < best) {
            best = rank;
            blamed = i;
        }
    }
    return blamed;
}

Vec3 horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

void DetourNavigation::rebuild(Scene& scene) {
    // Polygon references in the corridors belong to the old mesh. Clearing placed forces a new
    // place() before a corridor is used again; the paths are dropped, so agents need a new
    // destination.
    for (auto& walker : walkers_) {
        walker->placed = walker->hasPath = false;
        walker->cornersLength.reset();
    }
    const TriangleSoup plan = floorPlan(scene);
    const WalkerSize size = walkerSizeOf(scene);
    if (auto why = WalkableMesh::refusal(plan, size)) {
        engine_.log().error("navigation: scene '", scene.name(), "': ", *why,
                            "; no walkable mesh, its agents stand still");
    }
    mesh_ = WalkableMesh::build(plan, size, cache_);
    if (mesh_) {
        engine_.log().debug("navigation: the walkable mesh of '", scene.name(), "' was ",
                            mesh_->readFromCache() ? "read from the cache" : "built");
    }
    // Each rebuild may warn once more. With no agents yet the warning waits for the first
    // destination asked for.
    reportedNoSurface_ = false;
    if (!mesh_ && !walkers_.empty()) reportNoSurface();
}

std::optional<Navigation::GroundRefusal> DetourNavigation::refuseGround(
    const std::vector<GameObject*>& roots) const {
    const std::vector<const Collider*> colliders = groundColliders(roots);
    std::vector<Bounds> boxes;
    Bounds ground = WalkableMesh::boundsOf({});
    for (const Collider* c : colliders) {
        TriangleSoup outline;
        appendTriangles(*c, outline);
        boxes.push_back(WalkableMesh::boundsOf(outline));
        ground = unite(ground, boxes.back());
    }
    const float cellSize = walkerSizeOf(roots).cellSize;
    auto why = WalkableMesh::refusal(ground, cellSize);
    if (!why) return std::nullopt;
    // boxes and colliders were filled in step, so an index into one names the same collider in the
    // other.
    return GroundRefusal{&colliders[farthestReaching(boxes, cellSize)]->gameObject(), *why};
}

void DetourNavigation::reportNoSurface() {
    if (std::exchange(reportedNoSurface_, true)) return;
    engine_.log().warning("navigation: scene '", engine_.scene().name(),
                          "' has no walkable surface; its agents stand still");
}

DetourNavigation::Walker* DetourNavigation::walkerOf(const NavMeshAgent& agent) const {
    for (const auto& walker : walkers_) {
        if (walker->agent == &agent) return walker.get();
    }
    return nullptr;
}

void DetourNavigation::addAgent(NavMeshAgent& agent, BackendKey) {
    if (walkerOf(agent)) return;
    // Held by pointer, so a Walker stays at its address while the list grows.
    auto walker = std::make_unique<Walker>();
    walker->agent = &agent;
    walker->corridor.init(kMaxPath);
    walkers_.push_back(std::move(walker));
}

void DetourNavigation::removeAgent(NavMeshAgent& agent, BackendKey) {
    agent.setVelocity(Vec3{0});
    std::erase_if(walkers_, [&](const auto& walker) { return walker->agent == &agent; });
}

bool DetourNavigation::agentOnMesh(const NavMeshAgent& agent) const {
    const Walker* walker = walkerOf(agent);
    return mesh_ && walker && walker->placed;
}

bool DetourNavigation::place(Walker& walker, Vec3 position) {
    walker.placed = false;
    if (!mesh_) return false;
    NavMeshAgent& agent = *walker.agent;
    const auto spot = mesh_->nearest(position - Vec3{0, agent.baseOffset, 0}, kPlacingReach);
    if (!spot) return false;
    walker.corridor.reset(spot->polygon, &spot->point.x);
    walker.cornersLength.reset();
    agent.transform().setPosition(spot->point + Vec3{0, agent.baseOffset, 0});
    walker.written = agent.transform().position();
    walker.placed = true;
    return true;
}

// Needs a mesh and a placed walker. hasPath is cleared first, so a failure leaves the walker
// without a path rather than with the old one.
bool DetourNavigation::plan(Walker& walker) {
    walker.hasPath = false;
    walker.cornersLength.reset();
    const auto end = mesh_->nearestAnywhere(walker.requested);
    if (!end) return false;
    dtPolyRef path[kMaxPath];
    int count = 0;
    const Vec3 start = vec(walker.corridor.getPos());
    const dtStatus status =
        mesh_->query().findPath(walker.corridor.getFirstPoly(), end->polygon, &start.x,
                                &end->point.x, &mesh_->filter(), path, &count, kMaxPath);
    // A partial path is no failure to dtStatusFailed, so an unreachable target gets past here. The
    // count has to be above 0 for path[count - 1] below.
    if (dtStatusFailed(status) || count == 0) return false;
    Vec3 target = end->point;
    // Out of reach: the walk ends at the nearest point of the last polygon reached.
    if (path[count - 1] != end->polygon) {
        mesh_->query().closestPointOnPoly(path[count - 1], &end->point.x, &target.x, nullptr);
    }
    walker.corridor.setCorridor(&target.x, path, count);
    walker.hasPath = true;
    return true;
}

bool DetourNavigation::setAgentDestination(NavMeshAgent& agent, Vec3 target, BackendKey) {
    Walker* walker = walkerOf(agent);
    if (!walker) return false;
    if (!mesh_) {
        reportNoSurface();
        return false;
    }
    // Asked again for the same point (game code does so every frame): keep the path.
    if (walker->placed && walker->hasPath && walker->requested == target) return true;
    // Stored before placing, since walk() plans to this point when it has to place a walker that
    // still has a path.
    walker->requested = target;
    if (!walker->placed && !place(*walker, agent.transform().position())) return false;
    const bool planned = plan(*walker);
    publish(*walker);
    return planned;
}

void DetourNavigation::resetAgentPath(NavMeshAgent& agent, BackendKey) {
    if (Walker* walker = walkerOf(agent)) {
        walker->hasPath = false;
        walker->cornersLength.reset();
        publish(*walker);
    }
}

bool DetourNavigation::warpAgent(NavMeshAgent& agent, Vec3 position, BackendKey) {
    Walker* walker = walkerOf(agent);
    if (!walker || !place(*walker, position)) return false;
    agent.setVelocity(Vec3{0});
    if (walker->hasPath) plan(*walker);
    publish(*walker);
    return true;
}

// Sums the straight stretches to the next corners: from the origin over (3,0,0) to (3,0,4) it is 3
// + 4 = 7. The result is kept until cornersLength is reset, the 0 for no path included.
float DetourNavigation::cornersAhead(Walker& walker) {
    if (walker.cornersLength) return *walker.cornersLength;
    std::vector<Vec3>& corners = walker.corners;
    corners.clear();
    walker.cornersLength = 0.0f;
    if (!walker.hasPath) return 0;
    float points[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polygons[kMaxCorners];
    // At most kMaxCorners come back, so on a path with more bends the length covers only the part
    // up to the last of them.
    const int count = walker.corridor.findCorners(points, flags, polygons, kMaxCorners,
                                                  &mesh_->query(), &mesh_->filter());
    Vec3 from = vec(walker.corridor.getPos());
    float length = 0;
    for (int i = 0; i < count; ++i) {
        corners.push_back(vec(points + 3 * i));
        length += glm::length(corners.back() - from);
        from = corners.back();
    }
    walker.cornersLength = length;
    return length;
}

void DetourNavigation::publish(Walker& walker) {
    const float remaining = cornersAhead(walker);
    // With a path this is where the walk really ends, which can differ from the requested point.
    const Vec3 destination = walker.hasPath ? vec(walker.corridor.getTarget()) : walker.requested;
    walker.agent->setPathState(destination, walker.hasPath, remaining, backendKey());
}

void DetourNavigation::turn(Walker& walker, Vec3 velocity, float dt) {
    NavMeshAgent& agent = *walker.agent;
    const Vec3 heading = horizontal(velocity);
    // The limit is on the squared speed, so below 0.0001 there is no heading worth turning to.
    // Climb is left out of it, which keeps the agent upright on slopes.
    if (!agent.updateRotation || glm::dot(heading, heading) < 1e-8f) return;
    Transform& t = agent.transform();
    t.setRotation(rotateTowards(t.rotation(), lookRotation(heading), agent.angularSpeed * dt));
}

void DetourNavigation::walk(Walker& walker, float dt) {
    NavMeshAgent& agent = *walker.agent;
    Transform& t = agent.transform();
    // Moved by game code since the last frame (a teleport): start again from there.
    if (!walker.placed || t.position() != walker.written) {
        // A failed placement leaves placed false and hasPath untouched: the next step tries again,
        // and once it succeeds the path is planned anew.
        if (!place(walker, t.position())) {
            agent.setVelocity(Vec3{0});
            return;
        }
        if (walker.hasPath) plan(walker);
    }
    // Has to come before corners is read, as this call also refills that list.
    const float slack = cornersAhead(walker) - agent.stoppingDistance;
    const std::vector<Vec3>& corners = walker.corners;
    const Vec3 here = vec(walker.corridor.getPos());
    Vec3 heading{0};
    float topSpeed = 0;
    if (walker.hasPath && !agent.isStopped() && slack > kArrived && !corners.empty()) {
        const Vec3 toward = corners.front() - here;
        if (glm::dot(toward, toward) > 1e-12f) heading = glm::normalize(toward);
        topSpeed = agent.speed;
        // Stopping from speed v takes v * v / (2 * acceleration), solved here for v: with
        // acceleration 8, a slack of 1 allows 4 and a slack of 0.25 allows 2.
        if (agent.autoBraking)
            topSpeed = std::min(topSpeed, std::sqrt(2 * agent.acceleration * slack));
    }
    const float speed =
        moveTowards(glm::length(agent.velocity()), topSpeed, agent.acceleration * dt);
    // Without a heading the agent stops at once, whatever speed it had; slowing down gradually
    // happens only while there is a corner to walk to.
    if (speed <= 0 || glm::dot(heading, heading) == 0) {
        agent.setVelocity(Vec3{0});
        publish(walker);
        return;
    }
    const Vec3 wanted = here + heading * speed * dt;
    // The corridor keeps the move on the mesh, so it may end short of the wanted point. Velocity
    // is therefore taken from the distance really covered, and the next step speeds up from that.
    walker.corridor.movePosition(&wanted.x, &mesh_->query(), &mesh_->filter());
    walker.cornersLength.reset();
    const Vec3 moved = vec(walker.corridor.getPos());
    const Vec3 velocity = (moved - here) / dt;
    agent.setVelocity(velocity);
    t.setPosition(moved + Vec3{0, agent.baseOffset, 0});
    // Read back from the transform, because walk() compares exactly: a rounding difference would
    // pass for a teleport and cause a new placement every step.
    walker.written = t.position();
    turn(walker, velocity, dt);
    publish(walker);
}

void DetourNavigation::moveAgents(float dt) {
    // walk() divides by dt and, through place() and plan(), counts on the mesh.
    if (dt <= 0 || !mesh_) return;
    for (size_t i = 0; i < walkers_.size(); ++i) {
        if (walkers_[i]->agent->isActiveAndEnabled()) walk(*walkers_[i], dt);
    }
}

std::optional<Vec3> DetourNavigation::nearestPoint(Vec3 position, float maxDistance) const {
    if (!mesh_ || !(maxDistance > 0)) return std::nullopt;
    const auto spot = mesh_->nearest(position, Vec3{maxDistance});
    // The reach applies to each axis, so its corners lie too far out: with maxDistance 1, a point
    // off by 0.9 in both x and z is 1.27 away and is turned down.
    if (!spot || glm::length(spot->point - position) > maxDistance) return std::nullopt;
    return spot->point;
}

std::vector<Vec3> DetourNavigation::findPath(Vec3 from, Vec3 to) const {
    std::vector<Vec3> corners;
    if (!mesh_) return corners;
    const auto start = mesh_->nearestAnywhere(from);
    const auto end = mesh_->nearestAnywhere(to);
    if (!start || !end) return corners;
    dtPolyRef path[kMaxPath];
    int count = 0;
    mesh_->query().findPath(start->polygon, end->polygon, &start->point.x, &end->point.x,
                            &mesh_->filter(), path, &count, kMaxPath);
    // An unreachable end still gives a path, to the polygon nearest to it, and the corners then
    // stop there. The list is empty only when there is no mesh, no polygon for an end or no path.
    if (count == 0) return corners;
    float points[kMaxPath * 3];
    int pointCount = 0;
    mesh_->query().findStraightPath(&start->point.x, &end->point.x, path, count, points, nullptr,
                                    nullptr, &pointCount, kMaxPath);
    for (int i = 0; i < pointCount; ++i) corners.push_back(vec(points + 3 * i));
    return corners;
}

}  // namespace velmora
