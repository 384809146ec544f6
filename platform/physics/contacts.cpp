// Trigger and collision callbacks, worked out once per fixed step after the
// simulation has moved everything.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <optional>

#include "platform/physics/bullet_physics.h"

namespace velmora {

namespace {
// Bullet keeps contact points a little apart before dropping them; only closer ones
// count as touching.
constexpr float kTouchingDistance = 0.01f;

class CandidateCollector : public btBroadphaseAabbCallback {
  public:
    explicit CandidateCollector(const Body& self) : self_(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
        Body* other = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (other && other != &self_) found.push_back(other);
        return true;
    }
    std::vector<Body*> found;

  private:
    const Body& self_;
};

class TouchTest : public btCollisionWorld::ContactResultCallback {
  public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

// Two convex shapes (boxes, capsules, balls) as Bullet's own contact test sees them: the
// shapes' cores grown by their margins. Bullet works out the depth of every overlap
// besides, which costs many times more and is only needed for its sign; the distance of
// the cores answers as well. Nothing when a shape is not convex or the distance cannot be
// had.
std::optional<bool> convexTouching(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape& shapeA = *a.getCollisionShape();
    const btCollisionShape& shapeB = *b.getCollisionShape();
    if (!shapeA.isConvex() || !shapeB.isConvex()) return std::nullopt;
    const auto& convexA = static_cast<const btConvexShape&>(shapeA);
    const auto& convexB = static_cast<const btConvexShape&>(shapeB);
    const btTransform& placeA = a.getWorldTransform();
    const btTransform& placeB = b.getWorldTransform();
    btVector3 guess = placeB.getOrigin() - placeA.getOrigin();
    if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&convexA, placeA, &convexB, placeB, guess, result)) {
        return result.distance - convexA.getMargin() - convexB.getMargin() <= 0;
    }
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    return std::nullopt;
}

Vec3 velocityOf(const btCollisionObject* object) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    return rigid ? fromBullet(rigid->getLinearVelocity()) : Vec3{0, 0, 0};
}

Collision seenFrom(Collider& other, Vec3 relativeVelocity) {
    return {.collider = &other,
            .rigidbody = other.attachedRigidbody(),
            .relativeVelocity = relativeVelocity,
            .contacts = {}};
}
}  // namespace

BulletPhysics::PairKey BulletPhysics::keyOf(const Body& a, const Body& b) {
    return a.serial < b.serial ? PairKey{a.serial, b.serial} : PairKey{b.serial, a.serial};
}

void BulletPhysics::refreshMoves() {
    const std::uint64_t now = engine_.scene().structureChanges();
    if (now == movesWorkedOutAt_) return;
    movesWorkedOutAt_ = now;
    for (auto& body : bodies_) body->moves = body->collider->gameObject().movedByItself();
}

std::vector<Body*> BulletPhysics::overlapping(const Body& body) {
    btVector3 low, high;
    body.object->getCollisionShape()->getAabb(body.object->getWorldTransform(), low, high);
    CandidateCollector collector(body);
    broadphase_->aabbTest(low, high, collector);
    triggerBroadphase_->aabbTest(low, high, collector);
    return std::move(collector.found);
}

bool BulletPhysics::touching(Body& a, Body& b) {
    // The broadphase pads its boxes; shapes whose own bounds are apart cannot touch.
    btVector3 lowA, highA, lowB, highB;
    a.object->getCollisionShape()->getAabb(a.object->getWorldTransform(), lowA, highA);
    b.object->getCollisionShape()->getAabb(b.object->getWorldTransform(), lowB, highB);
    if (!TestAabbAgainstAabb2(lowA, highA, lowB, highB)) return false;
    if (const auto quick = convexTouching(*a.object, *b.object)) return *quick;
    TouchTest test;
    world_->contactPairTest(a.object.get(), b.object.get(), test);
    return test.touching;
}

// Two bodies that stayed where they were, as they were, touch as they did: the exact
// test is only made again once one of them has been placed anew.
bool BulletPhysics::stillTouching(Body& a, Body& b, const PairKey& key,
                                  std::map<PairKey, Tested>& tested) {
    const bool aFirst = a.serial < b.serial;
    const std::uint64_t first = aFirst ? a.placedAt : b.placedAt;
    const std::uint64_t second = aFirst ? b.placedAt : a.placedAt;
    if (auto done = tested.find(key); done != tested.end()) return done->second.touching;
    auto before = testedPairs_.find(key);
    const bool same = before != testedPairs_.end() && before->second.placedA == first &&
                      before->second.placedB == second;
    const bool result = same ? before->second.touching : touching(a, b);
    tested.emplace(key, Tested{first, second, result});
    return result;
}

void BulletPhysics::tell(Collider& self, std::string_view routine,
                         const std::function<void(Component&)>& call) {
    if (!self.liveness()->alive) return;
    const auto& components = self.gameObject().components();
    // Indexing: a callback may add a component to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.isActiveAndEnabled()) engine_.dispatch(c, routine, [&] { call(c); });
    }
}

// A trigger and a body can only come to touch when one of them moves by itself, so the
// search starts from what moves: still triggers, however many, cost nothing while
// nothing comes near them.
void BulletPhysics::detectTriggers() {
    refreshMoves();
    std::map<PairKey, Touching> now;
    std::map<PairKey, Tested> tested;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& mover = *bodies_[i];
        if (!mover.moves) continue;
        for (Body* other : overlapping(mover)) {
            if (!mover.collider->isTrigger() && !other->collider->isTrigger()) continue;
            const PairKey key = keyOf(mover, *other);
            if (now.contains(key)) continue;
            if (collisionIgnored(*mover.collider, *other->collider)) continue;
            if (!stillTouching(mover, *other, key, tested)) continue;
            const bool moverFirst = mover.serial < other->serial;
            now[key] = moverFirst ? Touching{mover.collider, other->collider}
                                  : Touching{other->collider, mover.collider};
        }
    }
    testedPairs_ = std::move(tested);
    std::vector<Touching> entered, left;
    for (const auto& [key, pair] : now) {
        if (!triggerPairs_.contains(key)) entered.push_back(pair);
    }
    for (const auto& [key, pair] : triggerPairs_) {
        if (!now.contains(key)) left.push_back(pair);
    }
    triggerPairs_ = std::move(now);
    for (const Touching& p : entered) {
        tell(*p.a, "onTriggerEnter", [&](Component& c) { c.onTriggerEnter(*p.b); });
        tell(*p.b, "onTriggerEnter", [&](Component& c) { c.onTriggerEnter(*p.a); });
    }
    for (const Touching& p : left) {
        tell(*p.a, "onTriggerExit", [&](Component& c) { c.onTriggerExit(*p.b); });
        tell(*p.b, "onTriggerExit", [&](Component& c) { c.onTriggerExit(*p.a); });
    }
}

void BulletPhysics::detectCollisions() {
    std::map<PairKey, Contact> now;
    btDispatcher& dispatcher = *world_->getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        Body* x = bodyOf(manifold->getBody0());
        Body* y = bodyOf(manifold->getBody1());
        if (!x || !y || x->collider->isTrigger() || y->collider->isTrigger()) continue;
        if (collisionIgnored(*x->collider, *y->collider)) continue;
        const bool xFirst = x->serial < y->serial;
        Body& a = xFirst ? *x : *y;
        Body& b = xFirst ? *y : *x;
        const Vec3 va = velocityOf(a.object.get());
        const Vec3 vb = velocityOf(b.object.get());
        auto [entry, fresh] = now.try_emplace(
            keyOf(a, b), Contact{a.collider, b.collider, seenFrom(*b.collider, vb - va),
                                 seenFrom(*a.collider, va - vb)});
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            if (point.getDistance() > kTouchingDistance) continue;
            // Bullet's normal points from its second body towards its first.
            const Vec3 towardsX = fromBullet(point.m_normalWorldOnB);
            const Vec3 where =
                fromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            const float gap = point.getDistance();
            entry->second.seenByA.contacts.push_back({where, xFirst ? towardsX : -towardsX, gap});
            entry->second.seenByB.contacts.push_back({where, xFirst ? -towardsX : towardsX, gap});
        }
        if (entry->second.seenByA.contacts.empty() && fresh) now.erase(entry);
    }
    std::vector<Contact> entered, stayed;
    std::vector<Touching> left;
    for (auto& [key, contact] : now) {
        (collisionPairs_.contains(key) ? stayed : entered).push_back(contact);
    }
    for (const auto& [key, pair] : collisionPairs_) {
        if (!now.contains(key)) left.push_back(pair);
    }
    collisionPairs_.clear();
    for (const auto& [key, contact] : now) collisionPairs_[key] = {contact.a, contact.b};

    const auto both = [&](Contact& contact, std::string_view routine,
                          void (Component::*moment)(Collision&)) {
        tell(*contact.a, routine, [&](Component& c) { (c.*moment)(contact.seenByA); });
        tell(*contact.b, routine, [&](Component& c) { (c.*moment)(contact.seenByB); });
    };
    for (Contact& contact : entered)
        both(contact, "onCollisionEnter", &Component::onCollisionEnter);
    for (Contact& contact : stayed) both(contact, "onCollisionStay", &Component::onCollisionStay);
    for (const Touching& pair : left) {
        Contact contact{pair.a, pair.b, seenFrom(*pair.b, Vec3{0}), seenFrom(*pair.a, Vec3{0})};
        both(contact, "onCollisionExit", &Component::onCollisionExit);
    }
}

}  // namespace velmora
