#pragma once
// Her attack in the stalker levels: the player's health goes for one frame in each frame in
// which she stands staring at him from within her range, at the rate her sighting set. The
// health there drains only when something calls it, so the level puts this beside her.

#include "game/monster/GhostGirlUpper.h"
#include "game/player/PlayerHealthOwn.h"

namespace velmora::game {

class GhostGirlAttack : public Component {
  public:
    Ref<GhostGirlUpper> ghostGirl;
    Ref<PlayerHealthOwn> playerHealth;

    void fields(Fields& f) override;
    // After her own frame, so it follows this frame's sighting.
    void lateUpdate() override;

  private:
    bool staring() const;
};

}  // namespace velmora::game
