// Opaque faces of two objects that lie in one plane and overlap fight for the same pixels:
// the house is drawn near to far with a strict depth test, so whichever object comes first
// wins, and that changes as the player walks or turns. This finds such pairs in every
// shipped scene (a lining flush with a wall's edge, a rug lying on the floor) so that the
// next dressing of the house cannot bring one back. It reads the scenes as the game loads
// them and draws nothing. Only what shows when a scene starts is read: what a scare brings
// later takes the place of something else.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/mesh.h"
#include "engine/render.h"
#include "platform/core/paths.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

constexpr float kPlaneTolerance = 0.001f;  // a millimetre apart still fights
constexpr float kVisibleArea = 1e-4f;      // a square centimetre

// One triangle of an opaque surface, in the world, with the way its front faces.
struct WorldTriangle {
    const GameObject* owner;
    Vec3 corner[3];
    Vec3 facing;   // unit
    float offset;  // of its plane along `facing`, from the world's origin
};

// Faces that point the same way within this share a plane group; the house is square.
using FacingKey = std::array<int, 3>;
FacingKey facingKey(Vec3 facing) {
    const glm::ivec3 k = glm::round(facing * 1000.0f);
    return {k.x, k.y, k.z};
}
FacingKey opposite(FacingKey k) {
    return {-k[0], -k[1], -k[2]};
}

std::vector<WorldTriangle> opaqueTriangles(const Scene& scene) {
    std::vector<WorldTriangle> out;
    for (const auto& object : scene.objects()) {
        const auto* renderer = object->find<MeshRenderer>();
        const auto* filter = object->find<MeshFilter>();
        if (!renderer || !filter || !filter->mesh || renderer->material.color.a < 1) continue;
        if (!object->activeInHierarchy() || !renderer->enabled()) continue;
        const Mesh& mesh = *filter->mesh;
        if (!mesh.joints.empty()) continue;  // a skinned body moves; it never lies flush
        const Mat4 toWorld = object->transform().localToWorld();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            WorldTriangle t{object.get(), {}, {}, 0};
            for (int k = 0; k < 3; ++k) {
                t.corner[k] = Vec3(toWorld * Vec4(mesh.positions[mesh.indices[i + k]], 1));
            }
            const Vec3 normal = glm::cross(t.corner[1] - t.corner[0], t.corner[2] - t.corner[0]);
            if (glm::length(normal) < 1e-8f) continue;
            t.facing = glm::normalize(normal);
            t.offset = glm::dot(t.facing, t.corner[0]);
            out.push_back(t);
        }
    }
    return out;
}

bool contains(const WorldTriangle& t, Vec3 p) {
    for (int k = 0; k < 3; ++k) {
        const Vec3 edge = t.corner[(k + 1) % 3] - t.corner[k];
        if (glm::dot(glm::cross(edge, p - t.corner[k]), t.facing) < 0) return false;
    }
    return true;
}

// Every opaque triangle of a scene, grouped by the way it faces and sorted by its plane.
class Planes {
  public:
    explicit Planes(const Scene& scene) {
        for (const WorldTriangle& t : opaqueTriangles(scene))
            groups_[facingKey(t.facing)].push_back(t);
        for (const auto& object : scene.objects()) {
            const auto* filter = object->find<MeshFilter>();
            if (filter && filter->mesh && filter->mesh->name == "box" &&
                object->activeInHierarchy()) {
                solids_.push_back(solid(object->transform()));
            }
        }
        for (auto& [key, group] : groups_) {
            std::sort(group.begin(), group.end(),
                      [](const auto& a, const auto& b) { return a.offset < b.offset; });
        }
    }
    const std::map<FacingKey, std::vector<WorldTriangle>>& groups() const { return groups_; }

    // Whether a face turned the other way lies on the point: a wall's foot on the floor,
    // a box pressed against another, which no eye can see.
    bool pressedShut(Vec3 p, FacingKey facing, float offset) const {
        const auto group = groups_.find(opposite(facing));
        if (group == groups_.end()) return false;
        const std::vector<WorldTriangle>& faces = group->second;
        auto t = std::lower_bound(faces.begin(), faces.end(), -offset - kPlaneTolerance,
                                  [](const WorldTriangle& f, float o) { return f.offset < o; });
        for (; t != faces.end() && t->offset <= -offset + kPlaneTolerance; ++t) {
            if (contains(*t, p)) return true;
        }
        return false;
    }

    // Whether the point lies inside a box, as the end of a floor does in the outer wall.
    bool buried(Vec3 p) const {
        return std::any_of(solids_.begin(), solids_.end(), [&](const Solid& box) {
            if (glm::any(glm::lessThan(p, box.lo)) || glm::any(glm::greaterThan(p, box.hi)))
                return false;
            const Vec3 depth = (0.5f - glm::abs(Vec3(box.toBox * Vec4(p, 1)))) * box.size;
            return std::min({depth.x, depth.y, depth.z}) > kPlaneTolerance / 2;
        });
    }

  private:
    std::map<FacingKey, std::vector<WorldTriangle>> groups_;
    struct Solid {
        Mat4 toBox;  // world to the box's own unit cube
        Vec3 size;   // along its own axes
        Vec3 lo, hi;
    };
    static Solid solid(const Transform& box) {
        Solid s{box.worldToLocal(), glm::abs(box.lossyScale()), Vec3(1e30f), Vec3(-1e30f)};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p =
                box.transformPoint(Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f);
            s.lo = glm::min(s.lo, p);
            s.hi = glm::max(s.hi, p);
        }
        return s;
    }
    std::vector<Solid> solids_;
};

using Polygon = std::vector<Vec2>;

double signedArea(const Polygon& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum / 2;
}

float leftOf(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The part of `subject` on the left of the edge from a to b.
Polygon clipToLeft(const Polygon& subject, Vec2 a, Vec2 b) {
    Polygon out;
    for (size_t i = 0; i < subject.size(); ++i) {
        const Vec2 p = subject[i], q = subject[(i + 1) % subject.size()];
        const float sp = leftOf(a, b, p), sq = leftOf(a, b, q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return out;
}

// Coordinates in a plane facing `facing`, and back.
struct PlaneFrame {
    explicit PlaneFrame(Vec3 facing, float offset) : facing(facing), offset(offset) {
        const Vec3 helper = std::abs(facing.y) < 0.9f ? axis::up : axis::right;
        u = glm::normalize(glm::cross(helper, facing));
        v = glm::cross(facing, u);
    }
    // Turned anticlockwise, so that clipping keeps the inside.
    Polygon flat(const WorldTriangle& t) const {
        Polygon p;
        for (const Vec3& c : t.corner) p.push_back({glm::dot(c, u), glm::dot(c, v)});
        if (signedArea(p) < 0) std::swap(p[1], p[2]);
        return p;
    }
    Vec3 world(Vec2 p) const { return u * p.x + v * p.y + facing * offset; }

    Vec3 facing, u, v;
    float offset;
};

Polygon overlap(const PlaneFrame& frame, const WorldTriangle& a, const WorldTriangle& b) {
    Polygon shared = frame.flat(a);
    const Polygon edge = frame.flat(b);
    for (size_t i = 0; i < 3 && !shared.empty(); ++i) {
        shared = clipToLeft(shared, edge[i], edge[(i + 1) % 3]);
    }
    return shared.size() < 3 ? Polygon{} : shared;
}

// How much of a shared piece of plane an eye can see, judged on a grid of points over it.
double openArea(const Planes& planes, const PlaneFrame& frame, const Polygon& piece) {
    constexpr int kGrid = 8;
    Vec2 lo = piece[0], hi = piece[0];
    for (Vec2 p : piece) lo = glm::min(lo, p), hi = glm::max(hi, p);
    int inside = 0, open = 0;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const Vec2 p = lo + (hi - lo) * Vec2((i + 0.5f) / kGrid, (j + 0.5f) / kGrid);
            bool in = true;
            for (size_t k = 0; k < piece.size(); ++k)
                in &= leftOf(piece[k], piece[(k + 1) % piece.size()], p) >= 0;
            if (!in) continue;
            ++inside;
            const Vec3 at = frame.world(p);
            open += !planes.pressedShut(at, facingKey(frame.facing), frame.offset) &&
                    !planes.buried(at);
        }
    }
    return inside == 0 ? 0 : signedArea(piece) * open / inside;
}

// A pair of objects fighting in one plane, and how much of it an eye can see.
struct Fight {
    std::string first, second;
    Vec3 facing;
    float offset;
    std::vector<std::pair<PlaneFrame, Polygon>> pieces;
    double area = 0;  // of the pieces, as much as an eye can see
};

// "Scen: @A and @B, facing (0.000, 1.000, 0.000) at -3.500": a pair the same whatever the
// area, as the list of those still to mend writes it.
std::string describe(const std::string& scene, const Fight& f) {
    const auto number = [](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", std::abs(v) < 5e-4f ? 0.0f : v);
        return std::string(text);
    };
    return scene + ": " + f.first + " and " + f.second + ", facing (" + number(f.facing.x) + ", " +
           number(f.facing.y) + ", " + number(f.facing.z) + ") at " + number(f.offset);
}

std::vector<Fight> fightsIn(const Scene& scene) {
    const Planes planes(scene);
    std::map<std::tuple<std::string, std::string, FacingKey>, Fight> fights;
    for (const auto& [key, group] : planes.groups()) {
        for (size_t i = 0; i < group.size(); ++i) {
            const WorldTriangle& a = group[i];
            const PlaneFrame frame(a.facing, a.offset);
            for (size_t j = i + 1;
                 j < group.size() && group[j].offset - a.offset <= kPlaneTolerance; ++j) {
                const WorldTriangle& b = group[j];
                if (a.owner == b.owner) continue;
                const Polygon piece = overlap(frame, a, b);
                if (piece.empty()) continue;
                std::string first = a.owner->transform().path(),
                            second = b.owner->transform().path();
                if (second < first) std::swap(first, second);
                Fight& f = fights[{first, second, key}];
                if (f.first.empty())
                    f = {first, second, Vec3(key[0], key[1], key[2]) / 1000.0f, a.offset, {}};
                f.pieces.push_back({frame, piece});
            }
        }
    }
    std::vector<Fight> seen;
    for (auto& [key, f] : fights) {
        for (const auto& [frame, piece] : f.pieces) f.area += openArea(planes, frame, piece);
        if (f.area > kVisibleArea) seen.push_back(f);
    }
    return seen;
}

std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir() / "scenes")) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".yaml" && file.stem() != "scenes") names.push_back(file.stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The physics demo's drivers belong to the test that plays it; standing still, they only
// have to take their fields for the demo to load.
class StillPatrol : public Component {
  public:
    std::vector<Ref<Transform>> waypoints;
    void fields(Fields& f) override { f("waypoints", waypoints); }
};
class StillWalker : public Component {
  public:
    Vec3 speed{0, 0, 0};
    void fields(Fields& f) override { f("speed", speed); }
};

// Pairs found when this check came, not mended yet: each line as `describe` writes it.
// Mend one and take its line out; a line whose pair no longer fights fails the test too.
std::set<std::string> stillToMend() {
    std::set<std::string> lines;
    std::ifstream file(std::filesystem::path(VELMORA_TEST_DIR) /
                       "scenarios/shared_planes_to_mend.txt");
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') lines.insert(line);
    }
    return lines;
}

TEST(SharedPlanes, NoTwoOpaqueObjectsOfAShippedSceneFightInOnePlane) {
    std::set<std::string> toMend = stillToMend();
    for (const std::string& name : shippedScenes()) {
        TestEngine engine;
        engine.registry().add<StillPatrol>("Patrol");
        engine.registry().add<StillWalker>("WalkStraight");
        engine.loadScene(name);
        for (const Fight& f : fightsIn(engine.scene())) {
            const std::string line = describe(name, f);
            if (toMend.erase(line) == 0)
                ADD_FAILURE() << line << " over " << f.area * 1e4 << " cm^2";
        }
    }
    for (const std::string& line : toMend) {
        ADD_FAILURE() << "no longer fights, take it off the list to mend: " << line;
    }
}

// The finder itself, on small scenes: flush faces are found; faces a little apart, turned
// away from each other, meeting only along an edge, or one of them see-through, are not.
TEST(SharedPlanes, FindsFlushFacesAndOnlyThose) {
    struct Case {
        const char* what;
        const char* position;  // of a box beside a unit box at the origin
        const char* scale;
        const char* alpha;
        bool fights;
    };
    const Case cases[] = {
        {"a lining flush with a wall's face", "[0.3, 0, 0.25]", "[1, 0.5, 0.5]", "1", true},
        {"the same lining 3 mm proud", "[0.3, 0, 0.253]", "[1, 0.5, 0.5]", "1", false},
        {"a see-through pane flush with the face", "[0.3, 0, 0.25]", "[1, 0.5, 0.5]", "0.5", false},
        {"a rug lying in the floor's top", "[0, 0.49, 0]", "[0.5, 0.02, 0.5]", "1", true},
        {"two boxes back to back", "[1, 0, 0]", "[1, 1, 1]", "1", false},
        {"boxes meeting at an edge only", "[1, 1, 0]", "[1, 1, 1]", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        engine.load(std::string(R"(
objects:
  - name: Wall
    components: [MeshFilter: {mesh: box}, MeshRenderer: {}]
  - name: Other
    position: )") + c.position +
                    "\n    scale: " + c.scale + R"(
    components: [MeshFilter: {mesh: box}, MeshRenderer: {color: [1, 1, 1, )" +
                    c.alpha + "]}]\n");
        EXPECT_EQ(!fightsIn(engine.scene()).empty(), c.fights);
    }
}

}  // namespace
}  // namespace velmora
