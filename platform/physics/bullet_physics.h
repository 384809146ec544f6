#pragma once
// The physics world on Bullet: one collision object per enabled collider, stepped on
// the engine's fixed step, with exact trigger tests and contact callbacks.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics.h"
#include "platform/physics/shapes.h"

namespace velmora {

// A collider as Bullet knows it; the collision object's user pointer leads back here.
struct Body {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order, so that callbacks come in a stable order
    size_t slot = 0;           // where it is in the world's list of bodies
    ColliderShape description;
    Vec3 scale{1, 1, 1};
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* driver = nullptr;  // the rigid body this collider carries, if any
    bool simulated = false;       // moved by the simulation rather than by its transform
    bool builtKinematic = false;  // the rigid body was kinematic when this was built
    bool controller = false;      // a character controller's capsule
    bool builtTrigger = false;    // the collider was a trigger when this was built
    // Carried by a rigid body, a character controller or an agent here or above: only
    // such bodies can come into a still trigger, or have a still body come into theirs.
    bool moves = false;
    // Looked at before every step; the others only when the transform journal or the
    // collider says they changed.
    bool everyStep = false;
    btTransform written;  // where the simulation last put the object
    // The simulated placement last copied to the object, while nothing has moved it since.
    std::optional<btTransform> readBack;
    // Changes whenever the object is put somewhere else in the world.
    std::uint64_t placedAt = 0;
    // The transforms the placement was worked out from, with their change counts then:
    // while they all hold, the object has not moved.
    struct Seen {
        const Transform* transform;
        std::uint64_t changes;
    };
    std::vector<Seen> placedFrom;
    Vec3 placedCenter{0, 0, 0};  // the collider's centre then
};

inline Body* bodyOf(const btCollisionObject* object) {
    return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
}

class BulletPhysics : public Physics {
  public:
    explicit BulletPhysics(Engine& engine);
    ~BulletPhysics() override;

    void step(float dt) override;
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                 std::uint32_t layerMask) override;
    using Physics::raycast;
    void ignoreCollision(Collider& a, Collider& b, bool ignore) override;
    bool collisionIgnored(const Collider& a, const Collider& b) const override;
    Vec3 gravity() const override;
    void setGravity(Vec3 g) override;
    void syncTransforms() override;

    void addCollider(Collider& collider, BackendKey) override;
    void removeCollider(Collider& collider, BackendKey) override;
    void rebuildBodies(GameObject& object, BackendKey) override;
    void colliderReshaped(Collider& collider, BackendKey) override;
    int moveController(CharacterController& controller, Vec3 delta, BackendKey) override;

    void sceneLoaded(Scene&) override {}
    size_t bodyCount() const { return bodies_.size(); }

  private:
    struct PairKey {
        std::uint64_t first, second;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Touching {
        Collider* a;
        Collider* b;
    };
    // An exact test of a pair, and where both were placed when it was made.
    struct Tested {
        std::uint64_t placedA, placedB;
        bool touching;
    };
    struct Contact {
        Collider* a;
        Collider* b;
        Collision seenByA;
        Collision seenByB;
    };
    class IgnoringDispatcher;

    std::unique_ptr<Body> makeBody(Collider& collider) const;
    void insert(Body& body);
    void erase(Body& body);
    btCollisionWorld& worldOf(const Body& body);
    void bounds(btVector3& low, btVector3& high) const;
    void balanceTriggerTree();
    void sync(size_t index);
    void place(Body& body);
    void placeAnew(Body& body);  // once it is known to have moved
    void syncDynamic(Body& body, bool movedByGame);
    void writeBack(Body& body);
    btTransform placement(const Body& body) const;
    static bool moved(const Body& body);
    static void remember(Body& body);
    void refreshMoves();
    void keep(std::unique_ptr<Body> body, size_t slot);
    void forget(Body& body);
    void classify(Body& body);
    void watchPlacement(Body& body);
    const std::vector<size_t>& dueForSync();
    void addBodiesBelow(Transform& top, std::vector<size_t>& into) const;
    bool drivesRigidbody(const Collider& collider) const;
    static PairKey keyOf(const Body& a, const Body& b);

    void detectTriggers();
    void detectCollisions();
    std::vector<Body*> overlapping(const Body& body);
    bool touching(Body& a, Body& b);
    bool stillTouching(Body& a, Body& b, const PairKey& key, std::map<PairKey, Tested>& tested);
    void stamp(Body& body) { body.placedAt = ++placements_; }
    void tell(Collider& self, std::string_view routine,
              const std::function<void(Component&)>& call);

    // Sweep-and-slide of a character controller.
    struct Sweep;
    Sweep sweepCapsule(const CharacterController& controller, const btConvexShape& capsule,
                       Vec3 from, Vec3 motion) const;
    bool tryStepUp(const CharacterController& controller, const btConvexShape& capsule,
                   Vec3& position, Vec3 horizontal) const;
    void reportOnce(bool& reported, const std::string& text);

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<IgnoringDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btDbvtBroadphase> triggerBroadphase_;
    std::unique_ptr<btCollisionWorld> triggerWorld_;
    int triggersAddedSinceBalanced_ = 0;

    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const Collider*, Body*> byCollider_;
    std::unordered_multimap<const Transform*, Body*> byTransform_;
    std::vector<Body*> everyStep_;
    std::vector<const Collider*> reshaped_;    // since the last step
    std::vector<Transform*> written_;          // the journal's, taken at each step
    std::vector<size_t> due_;                  // the bodies one step looks at
    std::vector<const btDbvtNode*> rayStack_;  // a ray's walk down the broadphase
    std::uint64_t nextSerial_ = 1;
    std::uint64_t movesWorkedOutAt_ = 0;  // the scene's structure count the flags fit
    std::uint64_t classifiedAt_ = 0;      // the same for the bodies' ways of being watched
    std::set<std::pair<const Collider*, const Collider*>> ignored_;
    std::map<PairKey, Touching> triggerPairs_;
    std::map<PairKey, Tested> testedPairs_;  // the last step's exact trigger tests
    std::uint64_t placements_ = 0;
    std::map<PairKey, Touching> collisionPairs_;
    bool reportedBadRay_ = false;
    bool reportedBadMove_ = false;
};

}  // namespace velmora
