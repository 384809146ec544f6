#include "platform/physics/bullet_physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/navigation.h"
#include "platform/core/backend_access.h"
#include "platform/core/transform_journal.h"
#include "platform/physics/shape_rays.h"

namespace velmora {

namespace {
// Broadphase groups: only simulated bodies look for contacts; triggers are found by
// exact tests of their own, and queries filter by layer instead.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup;

const Vec3 kDefaultGravity{0, -9.81f, 0};
// Bullet takes a massless body for a static one.
constexpr float kMinimumMass = 1e-3f;

bool isController(const Collider& c) {
    return dynamic_cast<const CharacterController*>(&c);
}

// Either way round, the same key.
std::pair<const Collider*, const Collider*> unordered(const Collider& a, const Collider& b) {
    if (std::less<const Collider*>()(&b, &a)) return {&b, &a};
    return {&a, &b};
}
}  // namespace

// Lets ignored pairs through the broadphase but never into the narrow phase, so the
// switch takes effect in the very next step.
class BulletPhysics::IgnoringDispatcher : public btCollisionDispatcher {
  public:
    IgnoringDispatcher(btCollisionConfiguration* configuration, const BulletPhysics& physics)
        : btCollisionDispatcher(configuration), physics_(physics) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!physics_.ignored_.empty()) {
            const Body* x = bodyOf(a);
            const Body* y = bodyOf(b);
            if (x && y && physics_.collisionIgnored(*x->collider, *y->collider)) return false;
        }
        return btCollisionDispatcher::needsCollision(a, b);
    }

  private:
    const BulletPhysics& physics_;
};

BulletPhysics::BulletPhysics(Engine& engine)
    : engine_(engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<IgnoringDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      triggerBroadphase_(std::make_unique<btDbvtBroadphase>()),
      triggerWorld_(std::make_unique<btCollisionWorld>(dispatcher_.get(), triggerBroadphase_.get(),
                                                       configuration_.get())) {
    world_->setGravity(toBullet(kDefaultGravity));
    // Static colliders are refreshed one by one when they move; most never do.
    world_->setForceUpdateAllAabbs(false);
}

BulletPhysics::~BulletPhysics() {
    for (auto& body : bodies_) erase(*body);
}

Vec3 BulletPhysics::gravity() const {
    return fromBullet(world_->getGravity());
}

void BulletPhysics::setGravity(Vec3 g) {
    world_->setGravity(toBullet(g));
    for (auto& body : bodies_) {
        if (auto* rigid = btRigidBody::upcast(body->object.get())) rigid->setGravity(toBullet(g));
    }
}

// --- bodies ------------------------------------------------------------------------

bool BulletPhysics::drivesRigidbody(const Collider& collider) const {
    const Rigidbody* rigid = collider.gameObject().find<Rigidbody>();
    if (!rigid || !rigid->isActiveAndEnabled()) return false;
    // The first solid collider of the object carries the body; any others follow it.
    for (const Collider* c : collider.gameObject().findAll<Collider>()) {
        if (c->isActiveAndEnabled() && !c->isTrigger() && !isController(*c)) return c == &collider;
    }
    return false;
}

btTransform BulletPhysics::placement(const Body& body) const {
    const Transform& t = body.collider->transform();
    const Quat rotation = t.rotation();
    const Vec3 origin = t.position() + rotation * (body.collider->center() * body.scale);
    // A character controller's capsule stays upright whatever its object's rotation.
    const Quat shapeRotation = body.controller ? Quat{1, 0, 0, 0} : rotation;
    return btTransform(toBullet(shapeRotation), toBullet(origin));
}

bool BulletPhysics::moved(const Body& body) {
    if (body.collider->center() != body.placedCenter) return true;
    size_t i = 0;
    for (const Transform* t = &body.collider->transform(); t; t = t->parent(), ++i) {
        if (i == body.placedFrom.size()) return true;
        const Body::Seen& seen = body.placedFrom[i];
        if (seen.transform != t || seen.changes != t->changeCount()) return true;
    }
    return i != body.placedFrom.size();
}

void BulletPhysics::remember(Body& body) {
    body.placedCenter = body.collider->center();
    body.placedFrom.clear();
    for (const Transform* t = &body.collider->transform(); t; t = t->parent()) {
        body.placedFrom.push_back({t, t->changeCount()});
    }
}

std::unique_ptr<Body> BulletPhysics::makeBody(Collider& collider) const {
    auto body = std::make_unique<Body>();
    body->collider = &collider;
    body->controller = isController(collider);
    body->builtTrigger = collider.isTrigger();
    body->moves = collider.gameObject().movedByItself();
    body->description = collider.shape();
    body->scale = collider.transform().lossyScale();
    body->shape = buildShape(body->description, body->scale);
    btCollisionShape* shape = body->shape.shape.get();
    const btTransform start = placement(*body);

    Rigidbody* rigid =
        drivesRigidbody(collider) ? collider.gameObject().find<Rigidbody>() : nullptr;
    // Bullet cannot simulate a triangle mesh, so a mesh on a rigid body only follows it.
    const bool concave = body->description.kind == ColliderShape::Kind::Mesh;
    body->driver = rigid;
    body->builtKinematic = rigid && rigid->isKinematic;
    if (rigid && !rigid->isKinematic && !concave) {
        const float mass = std::max(rigid->mass, kMinimumMass);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = start;
        auto simulated = std::make_unique<btRigidBody>(info);
        simulated->setLinearVelocity(toBullet(rigid->velocity()));
        simulated->setAngularVelocity(toBullet(rigid->angularVelocity()));
        body->object = std::move(simulated);
        body->simulated = true;
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(shape);
        body->object->setWorldTransform(start);
        const bool kinematic = rigid || body->controller;
        body->object->setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_STATIC_OBJECT);
    }
    if (collider.isTrigger()) {
        body->object->setCollisionFlags(body->object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // The world refreshes the bounds of every awake object each step; still ones have
    // theirs refreshed here when their transform moves them, and sleep otherwise.
    body->object->setActivationState(body->object->isStaticObject() ? ISLAND_SLEEPING
                                                                    : DISABLE_DEACTIVATION);
    body->object->setUserPointer(body.get());
    body->written = start;
    remember(*body);
    return body;
}

void BulletPhysics::insert(Body& body) {
    stamp(body);
    if (body.simulated) {
        world_->addRigidBody(btRigidBody::upcast(body.object.get()), kDynamicGroup, kDynamicMask);
        return;
    }
    if (body.builtTrigger) {
        triggerWorld_->addCollisionObject(body.object.get(), kTriggerGroup, 0);
        ++triggersAddedSinceBalanced_;
        return;
    }
    const int group = body.object->isKinematicObject() ? kKinematicGroup : kStaticGroup;
    world_->addCollisionObject(body.object.get(), group, kDynamicGroup);
}

void BulletPhysics::erase(Body& body) {
    if (auto* rigid = btRigidBody::upcast(body.object.get())) {
        world_->removeRigidBody(rigid);
    } else {
        worldOf(body).removeCollisionObject(body.object.get());
    }
}

// Triggers never take part in the simulation, so they are kept out of its world, whose
// every step walks all the objects it holds: a world of their own answers the queries.
btCollisionWorld& BulletPhysics::worldOf(const Body& body) {
    return body.builtTrigger ? *triggerWorld_ : *world_;
}

// Takes a fresh body into the world at `slot` (the end of the list, or the place of the
// one it replaces) and decides how it is watched.
void BulletPhysics::keep(std::unique_ptr<Body> body, size_t slot) {
    Body& kept = *body;
    kept.slot = slot;
    insert(kept);
    byCollider_[kept.collider] = &kept;
    byTransform_.emplace(&kept.collider->transform(), &kept);
    if (slot == bodies_.size()) {
        bodies_.push_back(std::move(body));
    } else {
        bodies_[slot] = std::move(body);
    }
    classify(kept);
}

void BulletPhysics::forget(Body& body) {
    erase(body);
    byCollider_.erase(body.collider);
    auto [first, last] = byTransform_.equal_range(&body.collider->transform());
    for (auto at = first; at != last; ++at) {
        if (at->second == &body) {
            byTransform_.erase(at);
            break;
        }
    }
    std::erase(everyStep_, &body);
}

void BulletPhysics::addCollider(Collider& collider, BackendKey) {
    if (byCollider_.contains(&collider)) return;
    std::unique_ptr<Body> body = makeBody(collider);
    body->serial = nextSerial_++;
    keep(std::move(body), bodies_.size());
}

void BulletPhysics::removeCollider(Collider& collider, BackendKey) {
    auto found = byCollider_.find(&collider);
    if (found == byCollider_.end()) return;
    Body* body = found->second;
    forget(*body);
    const auto involves = [&](const auto& entry) {
        return entry.second.a == &collider || entry.second.b == &collider;
    };
    std::erase_if(triggerPairs_, involves);
    std::erase_if(collisionPairs_, involves);
    std::erase_if(ignored_, [&](const auto& pair) {
        return pair.first == &collider || pair.second == &collider;
    });
    const size_t slot = body->slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->slot = slot;
    bodies_.pop_back();
}

void BulletPhysics::rebuildBodies(GameObject& object, BackendKey) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (&bodies_[i]->collider->gameObject() != &object) continue;
        std::unique_ptr<Body> fresh = makeBody(*bodies_[i]->collider);
        fresh->serial = bodies_[i]->serial;
        forget(*bodies_[i]);
        keep(std::move(fresh), i);
    }
}

void BulletPhysics::colliderReshaped(Collider& collider, BackendKey) {
    reshaped_.push_back(&collider);
}

// Bodies that move by themselves, are simulated, follow a rigid body or a mesh are looked
// at before every step; a still one is looked at when a transform it hangs from is written
// or its collider is reshaped, so its transforms report to the journal.
void BulletPhysics::classify(Body& body) {
    body.everyStep = body.moves || body.simulated || body.driver || body.controller ||
                     body.description.kind == ColliderShape::Kind::Mesh;
    if (body.everyStep) {
        everyStep_.push_back(&body);
    } else {
        watchPlacement(body);
    }
}

void BulletPhysics::watchPlacement(Body& body) {
    TransformJournal& journal = engine_.transformJournal(backendKey());
    for (Transform* t = &body.collider->transform(); t; t = t->parent()) journal.watch(*t);
}

// --- stepping ----------------------------------------------------------------------

void BulletPhysics::place(Body& body) {
    if (moved(body)) placeAnew(body);
}

void BulletPhysics::placeAnew(Body& body) {
    remember(body);
    // It may hang from other transforms now.
    if (!body.everyStep) watchPlacement(body);
    const btTransform where = placement(body);
    if (where == body.object->getWorldTransform()) return;
    body.object->setWorldTransform(where);
    worldOf(body).updateSingleAabb(body.object.get());
    stamp(body);
}

void BulletPhysics::syncDynamic(Body& body, bool movedByGame) {
    auto& simulated = *btRigidBody::upcast(body.object.get());
    Rigidbody& rigid = *body.driver;
    // Game code moved the object since the last step: the body jumps there.
    if (movedByGame) {
        remember(body);
        body.readBack.reset();
        const btTransform where = placement(body);
        if (!(where == body.written)) {
            simulated.setWorldTransform(where);
            simulated.setInterpolationWorldTransform(where);
            body.written = where;
            stamp(body);
        }
    }
    const float mass = std::max(rigid.mass, kMinimumMass);
    if (simulated.getMass() != mass) {
        btVector3 inertia(0, 0, 0);
        simulated.getCollisionShape()->calculateLocalInertia(mass, inertia);
        simulated.setMassProps(mass, inertia);
        simulated.updateInertiaTensor();
    }
    simulated.setDamping(rigid.drag, rigid.angularDrag);
    simulated.setFlags(rigid.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    simulated.setGravity(rigid.useGravity ? world_->getGravity() : btVector3(0, 0, 0));
    simulated.setAngularFactor(rigid.freezeRotation ? 0 : 1);
    if (rigid.takeVelocityChange(backendKey())) {
        simulated.setLinearVelocity(toBullet(rigid.velocity()));
        simulated.setAngularVelocity(toBullet(rigid.angularVelocity()));
    }
    if (rigid.freezeRotation) simulated.setAngularVelocity(btVector3(0, 0, 0));
    simulated.applyCentralForce(toBullet(rigid.takePendingForce(backendKey())));
}

void BulletPhysics::sync(size_t index) {
    Body& body = *bodies_[index];
    Collider& collider = *body.collider;
    // Most bodies stand still: the one walk up their transforms answers every question.
    const bool movedByGame = moved(body);
    const bool rescaled = movedByGame && collider.transform().lossyScale() != body.scale;
    if (rescaled || collider.shape() != body.description ||
        collider.isTrigger() != body.builtTrigger ||
        (body.driver && body.driver->isKinematic != body.builtKinematic)) {
        rebuildBodies(collider.gameObject(), backendKey());
        return;
    }
    if (body.simulated) {
        syncDynamic(body, movedByGame);
    } else if (movedByGame) {
        placeAnew(body);
    }
}

void BulletPhysics::syncTransforms() {
    for (size_t i : dueForSync()) sync(i);
}

// The bodies that can have changed since the last step, in the world's order.
const std::vector<size_t>& BulletPhysics::dueForSync() {
    TransformJournal& journal = engine_.transformJournal(backendKey());
    journal.take(written_);
    due_.clear();
    refreshMoves();
    if (std::exchange(classifiedAt_, movesWorkedOutAt_) != movesWorkedOutAt_) {
        // Bodies may have stopped moving by themselves since their transforms were last
        // looked at; every one is looked at once and then watched as it is now.
        everyStep_.clear();
        for (auto& body : bodies_) {
            due_.push_back(body->slot);
            classify(*body);
        }
    } else {
        for (const Body* body : everyStep_) due_.push_back(body->slot);
        for (Transform* t : written_) addBodiesBelow(*t, due_);
        for (const Collider* c : reshaped_) {
            if (auto found = byCollider_.find(c); found != byCollider_.end()) {
                due_.push_back(found->second->slot);
            }
        }
        std::sort(due_.begin(), due_.end());
        due_.erase(std::unique(due_.begin(), due_.end()), due_.end());
    }
    reshaped_.clear();
    return due_;
}

void BulletPhysics::addBodiesBelow(Transform& top, std::vector<size_t>& into) const {
    auto [first, last] = byTransform_.equal_range(&top);
    for (; first != last; ++first) into.push_back(first->second->slot);
    for (Transform* child : top.children()) addBodiesBelow(*child, into);
}

void BulletPhysics::writeBack(Body& body) {
    auto& simulated = *btRigidBody::upcast(body.object.get());
    body.driver->simulated(fromBullet(simulated.getLinearVelocity()),
                           fromBullet(simulated.getAngularVelocity()), backendKey());
    const btTransform& t = simulated.getWorldTransform();
    // A body at rest would only copy the same figures again.
    if (body.readBack && t == *body.readBack) return;
    body.readBack = t;
    stamp(body);
    const Quat rotation = fromBullet(t.getRotation());
    Transform& transform = body.collider->transform();
    transform.setRotation(rotation);
    transform.setPosition(fromBullet(t.getOrigin()) -
                          rotation * (body.collider->center() * body.scale));
    body.written = placement(body);
    remember(body);
}

void BulletPhysics::step(float dt) {
    syncTransforms();
    balanceTriggerTree();
    world_->stepSimulation(dt, 0);
    for (auto& body : bodies_) {
        if (body->simulated) writeBack(*body);
    }
    detectTriggers();
    detectCollisions();
}

// The trigger world is never stepped, so nothing tidies its tree as Bullet's step does
// the simulation's: after a scene's worth of volumes come in, it is built again whole.
void BulletPhysics::balanceTriggerTree() {
    constexpr int kRebuildAfter = 32;
    if (triggersAddedSinceBalanced_ < kRebuildAfter) return;
    triggersAddedSinceBalanced_ = 0;
    // Splitting down to a few volumes a branch: Bullet's default pairs up 128 at a time
    // by trying every pair, which costs seconds for a thousand volumes.
    constexpr int kLeavesPairedUp = 8;
    for (btDbvt& tree : triggerBroadphase_->m_sets) tree.optimizeTopDown(kLeavesPairedUp);
}

// --- ignoring ----------------------------------------------------------------------

void BulletPhysics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    const auto pair = unordered(a, b);
    if (ignore) {
        ignored_.insert(pair);
    } else {
        ignored_.erase(pair);
    }
    // Pairs that already touch keep their contact points unless they are dropped.
    for (Collider* c : {&a, &b}) {
        auto found = byCollider_.find(c);
        if (found == byCollider_.end() || found->second->builtTrigger) continue;
        if (btBroadphaseProxy* proxy = found->second->object->getBroadphaseHandle()) {
            broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
        }
    }
}

bool BulletPhysics::collisionIgnored(const Collider& a, const Collider& b) const {
    return ignored_.contains(unordered(a, b));
}

// --- queries -----------------------------------------------------------------------

namespace {
class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), mask_(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && (layers::bit(body->collider->layer()) & mask_) != 0;
    }

  private:
    std::uint32_t mask_;
};

// Walks the broadphase along a ray as Bullet's own query does, but meets boxes, which
// most colliders are, with the exact test; other shapes go through Bullet's.
class ClosestRayWalk : public btBroadphaseRayCallback {
  public:
    ClosestRayWalk(const btVector3& from, const btVector3& to, LayerRayCallback& result)
        : from_(from), to_(to), result_(result) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    // Goes down the broadphase's two trees in the order Bullet's own walk takes, but leaves
    // out every branch whose box the ray enters beyond the nearest hit found so far. Only
    // such branches are left out, so the nearest hit is the same, and of equally near ones
    // the same comes first.
    void walk(const btDbvtBroadphase& broadphase, std::vector<const btDbvtNode*>& stack) {
        for (const btDbvt& tree : broadphase.m_sets) {
            if (!tree.m_root) continue;
            stack.assign(1, tree.m_root);
            while (!stack.empty()) {
                const btDbvtNode* node = stack.back();
                stack.pop_back();
                if (!reaches(*node)) continue;
                if (node->isinternal()) {
                    stack.push_back(node->childs[0]);
                    stack.push_back(node->childs[1]);
                } else {
                    process(static_cast<const btBroadphaseProxy*>(node->data));
                }
            }
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (const auto entry = exactEntry(*object, *shape)) {
            meet(*object, *entry);
        } else {
            btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from_),
                                            btTransform(btMatrix3x3::getIdentity(), to_), object,
                                            shape, object->getWorldTransform(), result_);
        }
        return true;
    }

  private:
    bool reaches(const btDbvtNode& node) const {
        const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
        btScalar entry = 1;
        if (!btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0, m_lambda_max)) {
            return false;
        }
        // A hit lies inside its leaf's padded box; the allowance covers rounding.
        constexpr btScalar kAllowance = 1e-3f;
        return entry <= result_.m_closestHitFraction * m_lambda_max + kAllowance;
    }

    // Boxes, spheres and capsules are met by an exact test: an entry, or a miss (an entry
    // at no fraction). Nothing for other shapes, which go through Bullet's.
    std::optional<std::optional<SegmentEntry>> exactEntry(const btCollisionObject& object,
                                                          const btCollisionShape& shape) const {
        const btTransform& place = object.getWorldTransform();
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                return enterBox(from_, to_, place,
                                static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            case SPHERE_SHAPE_PROXYTYPE:
                return enterSphere(from_, to_, place.getOrigin(),
                                   static_cast<const btSphereShape&>(shape).getRadius());
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                return enterCapsule(from_, to_, place, capsule.getUpAxis(), capsule.getRadius(),
                                    capsule.getHalfHeight());
            }
            default:
                return std::nullopt;
        }
    }

    void meet(const btCollisionObject& object, const std::optional<SegmentEntry>& entry) {
        if (!entry || entry->fraction >= result_.m_closestHitFraction) return;
        btCollisionWorld::LocalRayResult hit(&object, nullptr, entry->normal, entry->fraction);
        result_.addSingleResult(hit, true);
    }

    btVector3 from_;
    btVector3 to_;
    LayerRayCallback& result_;
};

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void BulletPhysics::reportOnce(bool& reported, const std::string& text) {
    if (std::exchange(reported, true)) return;
    engine_.log().warning(text, " (reported once)");
}

namespace {
bool holdsAny(const btDbvtBroadphase& broadphase) {
    return broadphase.m_sets[0].m_root || broadphase.m_sets[1].m_root;
}
}  // namespace

// The box around every collider, in both worlds.
void BulletPhysics::bounds(btVector3& low, btVector3& high) const {
    if (!holdsAny(*triggerBroadphase_)) return broadphase_->getBroadphaseAabb(low, high);
    triggerBroadphase_->getBroadphaseAabb(low, high);
    if (!holdsAny(*broadphase_)) return;
    btVector3 solidLow, solidHigh;
    broadphase_->getBroadphaseAabb(solidLow, solidHigh);
    low.setMin(solidLow);
    high.setMax(solidHigh);
}

bool BulletPhysics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                            std::uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!finite(origin) || !std::isfinite(length) || length < 1e-12f || std::isnan(maxDistance)) {
        reportOnce(reportedBadRay_,
                   "physics: a ray cast with a zero, NaN or infinite direction "
                   "or origin hits nothing");
        return false;
    }
    if (maxDistance <= 0 || bodies_.empty()) return false;
    const Vec3 unit = direction / length;
    // An endless ray only needs to reach past the farthest collider.
    btVector3 low, high;
    bounds(low, high);
    const Vec3 reach =
        glm::max(glm::abs(fromBullet(low) - origin), glm::abs(fromBullet(high) - origin));
    const float range = std::min(maxDistance, glm::length(reach) + 1.0f);
    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + unit * range);
    LayerRayCallback callback(from, to, layerMask);
    ClosestRayWalk walk(from, to, callback);
    walk.walk(*broadphase_, rayStack_);
    walk.walk(*triggerBroadphase_, rayStack_);
    if (!callback.hasHit()) return false;
    hit.collider = bodyOf(callback.m_collisionObject)->collider;
    hit.point = fromBullet(callback.m_hitPointWorld);
    hit.normal = glm::normalize(fromBullet(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * range;
    return true;
}

}  // namespace velmora
