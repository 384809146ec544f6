#pragma once

#include <string>

#include "game/monster/HunterBase.h"

namespace velmora::game {

class MusicFade;

// The mother monster: patrols the seven waypoints, follows the player her eye has seen,
// strikes at close range, smashes closed doors and wardrobe doors, searches a wardrobe
// the player hides in and gives up after ten seconds without sight of the player.
class AIfollow : public HunterBase {
  public:
    // Editor fields.
    Ref<GameObject> yellowRay2;
    Ref<GameObject> yellowRay3;
    Ref<GameObject> musicHolder;
    float followSpeed = kPatrolSpeed;

    // Working state; other components write some of it (seePlayer, playerHiding,
    // PlayerDead, breakDoor).
    float seePlayerTimer = 0;
    bool isFollowing = false;
    float numberRoar = 0;
    float stuckTimer = 0;
    bool PlayerDead = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void update() override;
    void noticePlayer() override;

    void followPlayer();
    void stopfollowPlayer();
    void randomNav();
    void newNav();

    Sequence attackPlayer();
    Sequence playerStillHiding();
    Sequence randomNavAfterAttack();

  protected:
    void startWalking() override;

  private:
    MusicFade& music() const;
    bool busy() const;
    float paceSpeed() const;
    void idleRule();
    void walkRule();
    void smashWith(const std::string& clip);
    void motionSwitch();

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
