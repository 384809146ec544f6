#pragma once
// A sign that hides itself a few seconds after it was shown.

#include "engine/scene.h"

namespace velmora::game {

class TextInactivate : public Component {
  public:
    static constexpr float kShownSeconds = 3;

    void methods(Methods& m) override;

    // Run as a sequence of the caller, so it ends with the caller's object.
    Sequence timer();

    // Shows `sign` and starts its timer as a sequence of `caller`.
    static void show(Component& caller, GameObject& sign);
};

}  // namespace velmora::game
