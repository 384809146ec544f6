#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Carries the difficulty chosen in the menu into the game scene. The difficulty
// buttons write all three flags at once, exactly one of them true.
class BetweenScenesValues : public Component {
  public:
    static bool difficultyEasy;
    static bool difficultyMedium;
    static bool difficultyHard;

    void awake() override;
};

}  // namespace velmora::game
