// The character controller's sweep and slide: the capsule moves until it meets
// something, keeps its skin width away from it and slides along it with what is left
// of the motion. Ground steeper than the slope limit is a wall; a ledge no higher
// than the step offset is climbed.

#include <cmath>

#include "platform/physics/bullet_physics.h"

namespace velmora {

struct BulletPhysics::Sweep {
    bool hit = false;
    float distance = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Collider* collider = nullptr;
};

namespace {
// A few slides are enough to settle into a corner.
constexpr int kMaxSlides = 4;
// Below this cosine between the motion and a surface the skin is kept along the motion.
constexpr float kSteepestApproach = 0.2f;

class ControllerSweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    ControllerSweepCallback(const btVector3& from, const btVector3& to,
                            const CharacterController& self, const Physics& physics)
        : ClosestConvexResultCallback(from, to),
          self_(self),
          physics_(physics),
          direction_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* body = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body && body->collider != &self_ && !body->collider->isTrigger() &&
               !physics_.collisionIgnored(self_, *body->collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // Surfaces the capsule moves away from (or already touches side-on) do not stop it.
        if (normal.dot(direction_) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    const CharacterController& self_;
    const Physics& physics_;
    btVector3 direction_;
};

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

BulletPhysics::Sweep BulletPhysics::sweepCapsule(const CharacterController& controller,
                                                 const btConvexShape& capsule, Vec3 from,
                                                 Vec3 motion) const {
    const float length = glm::length(motion);
    // Reaching a skin width further finds what the capsule already stands on.
    const float reach = length + controller.skinWidth;
    const btVector3 start = toBullet(from);
    const btVector3 end = toBullet(from + motion / length * reach);
    ControllerSweepCallback callback(start, end, controller, *this);
    const btQuaternion upright(0, 0, 0, 1);
    world_->convexSweepTest(&capsule, btTransform(upright, start), btTransform(upright, end),
                            callback);
    Sweep sweep;
    if (!callback.hasHit()) return sweep;
    sweep.hit = true;
    sweep.distance = callback.m_closestHitFraction * reach;
    sweep.point = fromBullet(callback.m_hitPointWorld);
    sweep.normal = glm::normalize(fromBullet(callback.m_hitNormalWorld));
    sweep.collider = bodyOf(callback.m_hitCollisionObject)->collider;
    return sweep;
}

bool BulletPhysics::tryStepUp(const CharacterController& controller, const btConvexShape& capsule,
                              Vec3& position, Vec3 across) const {
    const float skin = controller.skinWidth;
    const Vec3 up{0, controller.stepOffset, 0};
    const Sweep rising = sweepCapsule(controller, capsule, position, up);
    const float rise = rising.hit ? std::max(0.0f, rising.distance - skin) : controller.stepOffset;
    if (rise <= skin) return false;
    const Vec3 raised = position + Vec3{0, rise, 0};
    if (sweepCapsule(controller, capsule, raised, across).hit) return false;
    const Vec3 beyond = raised + across;
    const Sweep landing = sweepCapsule(controller, capsule, beyond, Vec3{0, -(rise + skin), 0});
    const float flattest = std::cos(controller.slopeLimit * kDegToRad);
    if (!landing.hit || landing.normal.y < flattest) return false;
    position = beyond - Vec3{0, std::max(0.0f, landing.distance - skin), 0};
    return true;
}

int BulletPhysics::moveController(CharacterController& controller, Vec3 delta, BackendKey) {
    if (!finite(delta)) {
        reportOnce(reportedBadMove_, controller.transform().path() +
                                         ": CharacterController.move with a NaN or infinite "
                                         "motion does not move");
        return collision_flags::kNone;
    }
    auto found = byCollider_.find(&controller);
    if (found == byCollider_.end() || glm::length(delta) < controller.minMoveDistance) {
        return collision_flags::kNone;
    }
    Body& body = *found->second;
    const auto& capsule = static_cast<const btConvexShape&>(*body.shape.shape);
    const CapsuleSize size = scaledCapsule(body.description, body.scale);
    const float flattest = std::cos(controller.slopeLimit * kDegToRad);
    Transform& transform = controller.transform();
    const Vec3 offset = transform.rotation() * (controller.center() * body.scale);
    Vec3 position = transform.position() + offset;

    int flags = collision_flags::kNone;
    std::vector<ControllerHit> hits;
    Vec3 remaining = delta;
    for (int slide = 0; slide < kMaxSlides && glm::dot(remaining, remaining) > 1e-12f; ++slide) {
        const Sweep sweep = sweepCapsule(controller, capsule, position, remaining);
        if (!sweep.hit) {
            position += remaining;
            break;
        }
        const float length = glm::length(remaining);
        const Vec3 direction = remaining / length;
        // The skin is kept along the surface's normal, however slanted the approach.
        const float approach = std::max(-glm::dot(direction, sweep.normal), kSteepestApproach);
        const float travel =
            std::clamp(sweep.distance - controller.skinWidth / approach, 0.0f, length);
        const float centreAtContact = position.y + direction.y * sweep.distance;
        position += direction * travel;

        Vec3 normal = sweep.normal;
        int side = collision_flags::kSides;
        if (sweep.point.y < centreAtContact - size.halfSegment) side = collision_flags::kBelow;
        if (sweep.point.y > centreAtContact + size.halfSegment) side = collision_flags::kAbove;
        if (side == collision_flags::kBelow && normal.y < flattest) {
            side = collision_flags::kSides;
            if (glm::length(horizontal(normal)) > 1e-4f)
                normal = glm::normalize(horizontal(normal));
        }
        hits.push_back({&controller, sweep.collider, sweep.point, sweep.normal,
                        glm::normalize(delta), glm::length(delta)});
        const Vec3 leftover = direction * (length - travel);
        const float foot = centreAtContact - size.halfSegment - size.radius;
        if (side == collision_flags::kSides && sweep.point.y - foot <= controller.stepOffset &&
            glm::length(horizontal(leftover)) > 1e-4f &&
            tryStepUp(controller, capsule, position, horizontal(leftover))) {
            flags |= collision_flags::kBelow;
            break;
        }
        flags |= side;
        // Walkable ground carries the capsule: the downward part of the motion ends on it
        // instead of turning into a slide down the slope, so gravity does not drag a
        // walker back down a ramp he is climbing.
        const Vec3 carried = side == collision_flags::kBelow ? horizontal(leftover) : leftover;
        remaining = carried - normal * glm::dot(carried, normal);
    }
    transform.setPosition(position - offset);
    place(body);
    for (ControllerHit& hit : hits) {
        tell(controller, "onControllerColliderHit",
             [&](Component& c) { c.onControllerColliderHit(hit); });
    }
    return flags;
}

}  // namespace velmora
