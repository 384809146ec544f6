#pragma once
// Taps on cabinet doors; a cabinet can be tapped open again and again.

#include "engine/audio.h"

namespace velmora::game {

class OpenLocker : public Component {
  public:
    static constexpr float kReach = 3;

    Asset<AudioClip> Cabinetljud;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
