#pragma once
// The older hunter: a fixed pursuit pace that ends beyond sight range, one ray for the
// player and the doors, door smashing chosen by breakDoor, and numbered trace lines.
// Nothing else in the house writes to it, so with its defaults it only patrols.

#include "game/monster/HunterBase.h"

namespace velmora::game {

class AIfollow2 : public HunterBase {
  public:
    static constexpr float kFollowSpeed = 3.2f;

    bool DoorOpenVisible = false;
    bool garderobVisible = false;
    bool timerStop = false;
    float RobotRotatespeed = 0.1f;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void update() override;

    void followPlayer();
    void stopfollowPlayer();
    void randomNav();
    void newNav();

    Sequence playerStillHiding();
    Sequence attackPlayer();
    Sequence randomNavAfterAttack();

  protected:
    void startWalking() override;

  private:
    void walkAt(float agentSpeed, float walkClipSpeed);
    void strike();
    void suppressGhostGirl();
    void smashDoors();
    void dwell();
    void patrolFootstepsLatch();
    void pursue();
    void attack();
    void castRay();
    void seeTag(const std::string& tag);
    void clearSight();
    void turnTowardsTarget();
};

}  // namespace velmora::game
