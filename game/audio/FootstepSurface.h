#pragma once
// A room's floor: once the player walks into `size` (a box about the object, along the
// world's axes), his steps sound of its boards, tiles or stone. A box rather than a
// trigger volume, so that the game's rays and taps never meet it.

#include <vector>

#include "engine/audio.h"
#include "game/player/Footsteps.h"

namespace velmora::game {

class FootstepSurface : public Component {
  public:
    Ref<Footsteps> footsteps;
    std::vector<Asset<AudioClip>> steps;
    Vec3 size{4, 3, 4};

    void fields(Fields& f) override;
    void update() override;

  private:
    bool inside_ = false;
};

}  // namespace velmora::game
