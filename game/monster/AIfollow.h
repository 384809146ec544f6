#pragma once

#include <string>

#include "engine/navigation.h"
#include "engine/scene.h"

namespace velmora {
class Animation;
}

namespace velmora::game {

class FootstepSoundMonster;
class monsterBreathing;
class PLaySoundeffects;
class PlayBackgroundSound;
class MusicFade;

// The mother monster: patrols the seven waypoints, follows the player her eye has seen,
// strikes at close range, smashes closed doors and wardrobe doors, searches a wardrobe
// the player hides in and gives up after ten seconds without sight of the player.
class AIfollow : public Component {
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
    Ref<GameObject> yellowRay2;
    Ref<GameObject> yellowRay3;
    Ref<GameObject> followSoundHolder;
    Ref<GameObject> musicHolder;
    Ref<GameObject> roarSoundHolder;
    Ref<GameObject> FootstepSoundHolder;
    Ref<GameObject> BreathingSoundHolder;
    float speed = 1;
    float followSpeed = kPatrolSpeed;
    float seeRange = 10;
    float attackRange = 4;
    bool robotdead = false;

    // Filled when she first becomes active.
    Ref<Transform> player;
    Ref<Transform> nav1, nav2, nav3, nav4, nav5, nav6, nav7;
    Ref<NavMeshAgent> navComponent;

    // Working state; other components write some of it (seePlayer, playerHiding,
    // PlayerDead, breakDoor).
    Ref<Transform> target;
    float number = 0;
    float distance = 0;
    float distanceWaypoint = 0;
    bool seePlayer = false;
    float seePlayerTimer = 0;
    bool PlayerVisible = false;
    bool isFollowing = false;
    bool attackingPlayer = false;
    bool startHittingPlayer = false;
    float numberRoar = 0;
    bool playerHiding = false;
    bool monsterSearch = false;
    bool DoorClosedVisible = false;
    bool velmoraActive = false;
    bool timerOnOff = true;
    float timer = 0;
    bool waypointStop = false;
    bool stopFollow = false;
    float stuckTimer = 0;
    bool PlayerDead = false;
    bool breakDoor = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void followPlayer();
    void stopfollowPlayer();
    void checkHitPlayer();
    void randomNav();
    void newNav();

    Sequence attackPlayer();
    Sequence playerStillHiding();
    Sequence randomNavAfterAttack();

  private:
    Animation& model() const;
    FootstepSoundMonster& footsteps() const;
    monsterBreathing& breathing() const;
    PLaySoundeffects& roars() const;
    PlayBackgroundSound& followSound() const;
    MusicFade& music() const;
    Animation& hand() const;
    bool busy() const;
    bool stopped() const;
    float paceSpeed() const;
    void idleRule();
    void walkRule();
    void handReset();
    void smashWith(const std::string& clip);
    void motionSwitch();
    // nav1 to nav7 for 1 to 7.
    Ref<Transform>& waypoint(int n);
    // "Nav3" and "Nav6" are never drawn here.
    Ref<Transform> randomStartWaypoint();

    void periodicReset();
    void animateByMotion();
    void pursuitBookkeeping();
    void giveUp();
    void suppressGhostGirl();
    void speedByMode();
    void dwell();
    void patrolFootstepsLatch();
    void pursue();
    void turnTowardsPlayer();
    void castRays();
    void castSightRay();
    void castObstacleRays();
    void meetObstacle(const std::string& tag);
};

}  // namespace velmora::game
