#pragma once
// Colliders, rigid bodies, the character controller and the queries on them.
//
// A collider's physics layer is its object's layer. Static and kinematic colliders and
// triggers follow their object's transform (synchronised before each fixed step);
// dynamic rigid bodies move their object after each step.

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/mesh.h"
#include "engine/ray.h"

namespace velmora {

class Rigidbody;
class CharacterController;

namespace layers {
inline constexpr int kIgnoreRaycast = 2;
inline constexpr std::uint32_t bit(int layer) {
    return 1u << layer;
}
inline constexpr std::uint32_t kAll = 0xffffffffu;
inline constexpr std::uint32_t kDefaultRaycast = kAll & ~bit(kIgnoreRaycast);
}  // namespace layers

// A collider's shape in its object's local units, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1, 1, 1};  // box: full extents
    float radius = 0.5f;
    float height = 2;   // capsule: from end to end
    int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<Mesh> mesh;
    bool operator==(const ColliderShape&) const = default;
};

// A collider's shape is written through setters, so that the physics hears of the change
// instead of looking at every collider each step.
class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { reshape(isTrigger_, trigger); }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    virtual ColliderShape shape() const = 0;
    // The rigid body on this object or the nearest parent, or nullptr.
    Rigidbody* attachedRigidbody() const;
    int layer() const { return gameObject().layer(); }

  protected:
    // Writes a field of the shape and tells the physics to look at this collider again
    // before its next step.
    template <class T>
    void reshape(T& field, T value) {
        field = value;
        reshaped();
    }
    void reshaped();

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
};

class BoxCollider : public Collider {
  public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { reshape(size_, size); }
    void fields(Fields& f) override;
    ColliderShape shape() const override;

  private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }
    void fields(Fields& f) override;
    ColliderShape shape() const override;

  private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { reshape(height_, height); }
    int direction() const { return direction_; }  // 0 x, 1 y, 2 z
    void setDirection(int direction) { reshape(direction_, direction); }
    void fields(Fields& f) override;
    ColliderShape shape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// Collides with the triangles of the MeshFilter on its object.
class MeshCollider : public Collider {
  public:
    void onEnable() override;
    ColliderShape shape() const override;
};

struct ContactPoint {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};  // from the other collider towards this one
    float separation = 0;
};

// What onCollisionEnter/Stay/Exit hand over: the other side of the contact.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's, if it has one
    Vec3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;  // empty on exit
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

// What onControllerColliderHit hands over while a character controller moves.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 moveDirection{0, 0, 0};
    float moveLength = 0;
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    const std::string& tag() const { return collider->gameObject().tag(); }
    Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

class Rigidbody : public Component {
  public:
    bool movesItsObject() const override { return true; }
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void setAngularVelocity(Vec3 w);
    // A force in newtons for the next fixed step.
    void addForce(Vec3 force) { pendingForce_ += force; }

    // --- physics side ---
    bool takeVelocityChange(BackendKey) { return std::exchange(velocityChanged_, false); }
    Vec3 takePendingForce(BackendKey) { return std::exchange(pendingForce_, Vec3{0, 0, 0}); }
    void simulated(Vec3 velocity, Vec3 angularVelocity, BackendKey);

  private:
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingForce_{0, 0, 0};
    bool velocityChanged_ = false;
};

namespace collision_flags {
inline constexpr int kNone = 0;
inline constexpr int kSides = 1;
inline constexpr int kAbove = 2;
inline constexpr int kBelow = 4;
}  // namespace collision_flags

// A capsule that is moved by code, not by forces: it sweeps, slides along what it
// meets and stops at walls; it is a collider for everything else.
class CharacterController : public Collider {
  public:
    float height = 2;
    float radius = 0.5f;
    float slopeLimit = 45;  // degrees; steeper ground is a wall
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    void fields(Fields& f) override;
    ColliderShape shape() const override;
    bool movesItsObject() const override { return true; }

    // Moves by `delta` (world units) as far as the world allows; returns the sides
    // that were touched (collision_flags bits).
    int move(Vec3 delta);
    // Walks at `speed` (units per second; the vertical part is ignored) for this
    // frame's time, falling under gravity; true when on the ground afterwards.
    bool simpleMove(Vec3 speed);
    bool isGrounded() const { return (flags_ & collision_flags::kBelow) != 0; }
    int collisionFlags() const { return flags_; }
    Vec3 velocity() const { return velocity_; }

  private:
    int flags_ = collision_flags::kNone;
    Vec3 velocity_{0, 0, 0};
    float fallSpeed_ = 0;
};

class Physics : public Service {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // One fixed step of the simulation, with its trigger and collision callbacks.
    virtual void step(float dt) = 0;

    // The nearest collider (triggers included) on `layerMask` along the ray within
    // `maxDistance`. A zero or NaN direction hits nothing and is logged.
    virtual bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity,
                         std::uint32_t layerMask = layers::kDefaultRaycast) = 0;
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 std::uint32_t layerMask = layers::kDefaultRaycast) {
        return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
    }
    // The first collider between two points.
    bool linecast(Vec3 start, Vec3 end, RaycastHit& hit,
                  std::uint32_t layerMask = layers::kDefaultRaycast) {
        return raycast(start, end - start, hit, glm::length(end - start), layerMask);
    }

    // Stops (or allows again) contacts between two colliders, the character
    // controller's included.
    virtual void ignoreCollision(Collider& a, Collider& b, bool ignore = true) = 0;
    virtual bool collisionIgnored(const Collider& a, const Collider& b) const = 0;

    virtual Vec3 gravity() const = 0;
    virtual void setGravity(Vec3 g) = 0;
    // Pushes every object's transform to the world now, instead of at the next step.
    virtual void syncTransforms() = 0;

    // --- component side ---
    virtual void addCollider(Collider& collider, BackendKey) = 0;
    virtual void removeCollider(Collider& collider, BackendKey) = 0;
    // A rigid body came to, or left, this object: its colliders are rebuilt.
    virtual void rebuildBodies(GameObject& object, BackendKey) = 0;
    // A collider's shape, centre or trigger flag was written.
    virtual void colliderReshaped(Collider& collider, BackendKey) = 0;
    virtual int moveController(CharacterController& controller, Vec3 delta, BackendKey) = 0;
};

}  // namespace velmora
