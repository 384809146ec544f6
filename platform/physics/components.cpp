// The physics components: what they declare to scene files and how they reach the
// world. The world itself lives in bullet_physics.cpp.

#include "engine/physics.h"
#include "platform/core/backend_access.h"

namespace velmora {

// Derived colliders call this first and then add their own dimensions, so these two names are
// shared by their scene data.
void Collider::fields(Fields& f) {
    f("isTrigger", isTrigger_);
    f("center", center_);
}

// Reports the change to the world, which notes it for its next step; with no physics there is
// nothing to update.
void Collider::reshaped() {
    if (engine().hasPhysics()) physics().colliderReshaped(*this, backendKey());
}

void Collider::onEnable() {
    if (engine().hasPhysics()) physics().addCollider(*this, backendKey());
}

void Collider::onDisable() {
    if (engine().hasPhysics()) physics().removeCollider(*this, backendKey());
}

// Searched anew on each call rather than cached, so a change of parent shows at once.
Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().findInParent<Rigidbody>();
}

void BoxCollider::fields(Fields& f) {
    Collider::fields(f);
    f("size", size_);
}

// The kind is left at its default, so this relies on a default ColliderShape being a box.
ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.size = size_;
    return s;
}

void SphereCollider::fields(Fields& f) {
    Collider::fields(f);
    f("radius", radius_);
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

void CapsuleCollider::fields(Fields& f) {
    Collider::fields(f);
    f("radius", radius_);
    f("height", height_);
    f("direction", direction_);
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void MeshCollider::onEnable() {
    const MeshFilter* filter = gameObject().find<MeshFilter>();
    // Fewer than three indices cannot form one triangle. Returning before Collider::onEnable is
    // what keeps the collider out of the world.
    if (!filter || !filter->mesh || filter->mesh->indices.size() < 3) {
        log().warning(transform().path(),
                      ": MeshCollider has no mesh to collide with (it needs a MeshFilter with "
                      "a mesh on the same object); it is left out of the physics world");
        return;
    }
    Collider::onEnable();
}

ColliderShape MeshCollider::shape() const {
    const MeshFilter* filter = gameObject().find<MeshFilter>();
    // Null when there is no filter, since this can be asked without the check in onEnable.
    return {.kind = ColliderShape::Kind::Mesh, .mesh = filter ? filter->mesh.shared() : nullptr};
}

void Rigidbody::fields(Fields& f) {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("freezeRotation", freezeRotation);
}

// A collider's body records its driver and whether that was kinematic when built, so the object's
// bodies are rebuilt, not just updated.
void Rigidbody::onEnable() {
    if (engine().hasPhysics()) physics().rebuildBodies(gameObject(), backendKey());
}

void Rigidbody::onDisable() {
    if (engine().hasPhysics()) physics().rebuildBodies(gameObject(), backendKey());
}

// The flag marks a velocity set by the game, as opposed to one reported through simulated().
void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    velocityChanged_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    velocityChanged_ = true;
}

// Leaves velocityChanged_ alone, so the simulation's own result does not pass for a request from
// the game.
void Rigidbody::simulated(Vec3 velocity, Vec3 angularVelocity, BackendKey) {
    velocity_ = velocity;
    angularVelocity_ = angularVelocity;
}

// Declares center itself without calling Collider::fields, so isTrigger is not among the declared
// fields.
void CharacterController::fields(Fields& f) {
    f("center", center_);
    f("height", height);
    f("radius", radius);
    f("slopeLimit", slopeLimit);
    f("stepOffset", stepOffset);
    f("skinWidth", skinWidth);
    f("minMoveDistance", minMoveDistance);
}

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

// Velocity comes from the distance really covered: asked for 1 unit but stopped after 0.2, with dt
// 0.02, it is 10, not 50. A zero dt gives zero velocity instead of a division by zero.
int CharacterController::move(Vec3 delta) {
    const Vec3 before = transform().position();
    flags_ = physics().moveController(*this, delta, backendKey());
    const float dt = time().deltaTime();
    velocity_ = dt > 0 ? (transform().position() - before) / dt : Vec3{0, 0, 0};
    return flags_;
}

bool CharacterController::simpleMove(Vec3 speed) {
    const float dt = time().deltaTime();
    // Gravity builds up only while falling; on the ground each frame starts afresh,
    // with just enough downward motion to stay in touch with the floor.
    fallSpeed_ = (isGrounded() ? 0 : fallSpeed_) + physics().gravity().y * dt;
    // speed.y is ignored. dt counts twice, first turning gravity into speed, then speed into
    // distance: with gravity -10 and dt 0.02, a grounded start gives -0.2 and a move of -0.004;
    // the next airborne frame gives -0.4.
    move(Vec3{speed.x, fallSpeed_, speed.z} * dt);
    return isGrounded();
}

}  // namespace velmora
