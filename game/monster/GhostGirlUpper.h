#pragma once
// The ghost girl of the levels where she alone hunts the player, who then carries the
// simpler health: she sees him by the view cone alone and lands beside him.

#include <functional>

#include "game/monster/TeleportingStalker.h"
#include "game/player/PlayerHealthOwn.h"

namespace velmora::game {

class GhostGirlUpper : public TeleportingStalker {
  public:
    float teleportPositionYmax = 0;
    float teleportPositionYmin = 0;

    // Working state.
    Ref<PlayerHealthOwn> playerHealthScript;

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
    // Along the line from her to the player: `onPlayerMet` when it reaches him first.
    void sighting(const std::function<void()>& onPlayerMet);
};

}  // namespace velmora::game
