#pragma once
// Touching the head on the floor turns it into a face in the player's eyes for two
// seconds, inside a border on the screen.

#include "engine/engine.h"

namespace velmora::game {

class TapHead : public Component {
  public:
    static constexpr float kReach = 5;

    Ref<GameObject> headFloor;
    Ref<GameObject> headFace;
    Ref<GameObject> ScreenBorder;
    Ref<GameObject> playerSound;

    void fields(Fields& f) override;
    void update() override;

  private:
    Sequence showFace();
};

}  // namespace velmora::game
