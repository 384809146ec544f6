#pragma once
// Game over: the text fades in, the monster's sounds die away, and the advert flow
// takes the player back to the menu.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class PlayerDead : public Component {
  public:
    static constexpr float kTextFadeSeconds = 0.8f;

    Ref<GameObject> gameController;
    // Any graphic: the game-over words are a text.
    Ref<Graphic> gameOverText;
    Ref<GameObject> momSound;
    Ref<GameObject> momFootsteps;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void playerLost();

  private:
    Sequence gameOver();
};

}  // namespace velmora::game
