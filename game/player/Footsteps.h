#pragma once
// Keeps the head bob and the step sounds in step with walking.

#include <vector>

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class Footsteps : public Component {
  public:
    std::vector<Asset<AudioClip>> footstepConcrete;
    bool isWalking = true;
    bool walkConcrete = true;
    Ref<GameObject> headBob;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void walk();
    void stopwalk();
    // Bound to the head-bob clip's events: one sound per bob.
    void step();
};

}  // namespace velmora::game
