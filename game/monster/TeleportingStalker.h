#pragma once
// What the two ghost-girl stalkers share: a rigid body steered by feelers, the three
// distance bands, the view cone, the stingers and the jumps behind the player or away.
// Each stalker fills in how it hurts the player, how it tests whether she is seen, and
// where its jumps land.

#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"
#include "game/monster/NPC.h"

namespace velmora::game {

class TeleportingStalker : public Component {
  public:
    Ref<Transform> target;
    float moveSpeed = 6;
    float turnSpeed = 2;
    float rayDistance = 20;
    float teleportPositionXmax = 0;
    float teleportPositionXmin = 0;
    float teleportPositionZmax = 0;
    float teleportPositionZmin = 0;
    NPC myState = NPC::Idle;
    float minimumRange = 0;
    float middleRange = 0;
    float maximumRange = 0;
    bool isNpcChasing = true;
    float freeRoamTimer = 0;
    float freeRoamTimerMax = 5;
    float freeRoamTimerMaxRange = 1.5f;
    float freeRoamTimerMaxAdjusted = 5;
    bool isWraith = true;
    bool isVisible = false;
    float offScreenDot = 0.8f;
    Asset<AudioClip> enemySightedSound;
    Asset<AudioClip> enemySightedSoundFar;
    float killTime = 0;
    float teleportRepeating = 0;
    // Called as a sighting begins (the scenes quicken the heartbeat with it).
    std::vector<MethodBinding> onSighted;

    // Working state.
    Ref<Transform> myTransform;
    Ref<Rigidbody> myRigidbody;
    bool isGrounded = false;
    Vec3 desiredVelocity{0, 0, 0};
    Vec3 calcDir = axis::forward;
    float minimumRangeSqr = 0;
    float middleRangeSqr = 0;
    float maximumRangeSqr = 0;
    bool hasPlayedSeenSound = false;
    bool hasPlayedSeenSoundFar = false;

    void fields(Fields& f) override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(Collision& collision) override;
    void onCollisionStay(Collision& collision) override;
    void onCollisionExit(Collision& collision) override;

    void Moving(Vec3 direction);
    void MakeSomeDecisions();
    void WraithDecisions();
    virtual void CheckIfVisible() = 0;
    virtual void TeleportEnemy() = 0;
    virtual void Teleportaway() = 0;

  protected:
    // Seconds before the first jump behind the player, and between the later ones.
    virtual float firstTeleportDelay() const = 0;
    virtual float teleportPeriod() const = 0;
    // While true she neither decides nor moves.
    virtual bool playerIsDown() const = 0;
    // Takes the health component from the object named "Player".
    virtual void adoptPlayerHealth(GameObject& playerObject) = 0;
    // The per-frame health calls: the player recovers while she is unseen or blocked.
    virtual void recoverPlayer() = 0;
    virtual void turnPlayerToHer() = 0;
    virtual void closeSighting(float distanceSqr) = 0;
    virtual void middleSighting(float distanceSqr) = 0;

    // From the player to her, zero when they stand on one spot.
    Vec3 directionFromPlayer() const;
    bool insideViewCone() const;
    float distanceToPlayerSqr() const;
    // The object the line between the two points meets first, or nullptr.
    GameObject* lineMeets(Vec3 from, Vec3 to);
    bool isPlayerObject(const GameObject& object) const;
    static bool isTerrain(const GameObject& object);
    // A downward ray from `origin`; the ground it lands on when that is "Terrain".
    bool terrainBelow(Vec3 origin, RaycastHit& hit);
    void placeAt(Vec3 position);
    // A random escape point at height `y`.
    Vec3 escapePoint(float y);
    // Each stinger sounds once per sighting; the near one pulls the view round again.
    void nearStinger();
    void farStinger();
    void beginSighting();

  private:
    // Her jumps are a sequence of her object, which switching it off ends; they go on with
    // their period when it is switched on again.
    void startTeleports(float first);
    bool teleporting_ = false;
    bool teleportsEnded_ = false;

    void findPlayer();
    void actOnState();
    void faceTargetHorizontally();
    void roam();
    void avoidObstacles(Vec3& direction);
    void unseenStep(float distanceSqr);
    void farSighting();
    void touchGround(Collision& collision, bool grounded);
};

}  // namespace velmora::game
