#pragma once
// When the scene's own animation makes the ghost look, it steps up to the player
// and is gone a few seconds later.

#include "engine/scene.h"

namespace velmora::game {

class GhostHaveLook : public Component {
  public:
    static constexpr float kHideAfter = 5;

    bool ghostlooked = false;
    Ref<GameObject> ghost;
    Ref<Transform> Player;
    Ref<Transform> closerPlayer;
    Ref<GameObject> obj;

    void fields(Fields& f) override;
    void update() override;

  private:
    Sequence hideGhost();
};

}  // namespace velmora::game
