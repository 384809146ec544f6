#pragma once
// A game left for another window or app stops where it was: going to the background
// opens the back key's quit dialog (time stopped, sound paused), unless the player has
// switched it off in the settings or a dialog already holds the game.

#include "engine/engine.h"

namespace velmora::game {

class PauseOnFocusLoss : public Component {
  public:
    void onApplicationPause(bool paused) override;
};

}  // namespace velmora::game
