#pragma once
// What the three difficulty buttons share: they differ only in the level they write.

#include <string>

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class DifficultyButton : public OnScreenButton {
  public:
    Ref<GameObject> difficultyHolder;
    Ref<GameObject> backButton;
    Ref<GameObject> mediumButton;
    Ref<GameObject> hardButton;
    Ref<GameObject> easyButton;
    Ref<GameObject> ljudHolder;
    Ref<GameObject> loadingText;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void play();

  protected:
    explicit DifficultyButton(std::string level) : level_(std::move(level)) {}
    void click() override;

  private:
    std::string level_;
};

}  // namespace velmora::game
