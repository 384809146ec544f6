#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Bound to the strike frame of the attack clip.
class hitPlayer : public Component {
  public:
    Ref<GameObject> Mom;
    Ref<GameObject> gameController;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void HitP();
};

}  // namespace velmora::game
