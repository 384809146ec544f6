#pragma once
// The ghost girl of the house: she closes in while the player looks away, freezes and
// drains his health while he looks at her, and vanishes once he looks away again.

#include "game/monster/TeleportingStalker.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

class NPCMovement : public TeleportingStalker {
  public:
    Ref<PlayerHealth> player;
    float teleportPositionY = 0;
    Ref<Transform> velmoraRight;
    Ref<Transform> velmoraLeft;
    Ref<Transform> playerRight;
    Ref<Transform> playerLeft;

    // Working state.
    Ref<PlayerHealth> playerHealthScript;

    void fields(Fields& f) override;

    void CheckIfVisible() override;
    void TeleportEnemy() override;
    void Teleportaway() override;

  protected:
    float firstTeleportDelay() const override;
    float teleportPeriod() const override;
    bool playerIsDown() const override;
    void adoptPlayerHealth(GameObject& playerObject) override;
    void recoverPlayer() override;
    void turnPlayerToHer() override;
    void closeSighting(float distanceSqr) override;
    void middleSighting(float distanceSqr) override;

  private:
    void drain(float rate);
    // What the first line meets, or failing that the second.
    GameObject* firstMet(const Ref<Transform>& from1, const Ref<Transform>& to1,
                         const Ref<Transform>& from2, const Ref<Transform>& to2);
};

}  // namespace velmora::game
