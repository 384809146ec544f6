#pragma once
// What the two hunters share: the waypoints, the model, hand and head clips, the sound
// holders, the sight ray and the patrol bookkeeping. Each hunter takes its own decisions.

#include <string>

#include "engine/navigation.h"
#include "engine/scene.h"

namespace velmora {
class Animation;
struct RaycastHit;
}  // namespace velmora

namespace velmora::game {

class FootstepSoundMonster;
class monsterBreathing;
class PLaySoundeffects;
class PlayBackgroundSound;
class PlayerHealthOwn;

class HunterBase : public Component {
  public:
    static constexpr float kPatrolSpeed = 2.2f;
    static constexpr int kWaypointCount = 7;

    // Editor fields.
    Ref<GameObject> velmora;
    Ref<GameObject> velmoraBody;
    Ref<GameObject> animationHolder;
    Ref<GameObject> monsterAnimHandDoor;
    Ref<GameObject> monsterHeadAnim;
    Ref<GameObject> roboteyeBack;
    Ref<GameObject> yellowRay1;
    Ref<GameObject> followSoundHolder;
    Ref<GameObject> roarSoundHolder;
    Ref<GameObject> FootstepSoundHolder;
    Ref<GameObject> BreathingSoundHolder;
    float speed = 1;
    float seeRange = 10;
    float attackRange = 4;
    bool robotdead = false;

    // Filled when she first becomes active.
    Ref<Transform> player;
    Ref<Transform> nav1, nav2, nav3, nav4, nav5, nav6, nav7;
    Ref<NavMeshAgent> navComponent;

    // Working state.
    Ref<Transform> target;
    float number = 0;
    float distance = 0;
    float distanceWaypoint = 0;
    bool seePlayer = false;
    bool PlayerVisible = false;
    bool attackingPlayer = false;
    bool startHittingPlayer = false;
    bool playerHiding = false;
    bool monsterSearch = false;
    bool DoorClosedVisible = false;
    bool velmoraActive = false;
    bool timerOnOff = true;
    float timer = 0;
    bool waypointStop = false;
    bool stopFollow = false;
    bool breakDoor = false;

    void fields(Fields& f) override;
    void start() override;

    // The eye has the player in its line.
    virtual void noticePlayer();
    // One strike on the player's health, only while an attack is under way.
    void checkHitPlayer();

  protected:
    static constexpr float kPatrolWalkSpeed = 1.2f;
    static constexpr float kSightLength = 20;

    Animation& model() const;
    Animation& hand() const;
    FootstepSoundMonster& footsteps() const;
    monsterBreathing& breathing() const;
    PLaySoundeffects& roars() const;
    PlayBackgroundSound& followSound() const;
    bool stopped() const;
    void handReset();
    // Creation step 4: how each hunter first sets off.
    virtual void startWalking() = 0;
    // Turning along the path on, and this frame's distances to the player and the target.
    void takeBearings();
    // The player's health is spared the ghost girl's drain once the monster is near.
    void calmPlayerHealth();
    // The stalker levels' player carries the simpler health, which takes her blows.
    PlayerHealthOwn* simplerHealth() const;
    bool sightRayHit(RaycastHit& hit);
    // nav1 to nav7 for 1 to 7.
    Ref<Transform>& waypoint(int n);
    // "Nav3" and "Nav6" are never drawn here.
    Ref<Transform> randomStartWaypoint();
    // `number` 1 to 7 picks its waypoint; any other value leaves `target` alone.
    void aimAtDrawnWaypoint();
};

}  // namespace velmora::game
