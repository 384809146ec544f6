#pragma once
// Loads the stored sensitivity when the game scene starts, and covers the game with
// a black screen on the quit-to-menu path.

#include "engine/engine.h"

namespace velmora::game {

class startGameOverAds : public Component {
  public:
    Ref<GameObject> blackScreen;
    Ref<GameObject> savedValue;
    bool showingAds = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void toMainMenu();
    void readyToMainMenu();
};

}  // namespace velmora::game
