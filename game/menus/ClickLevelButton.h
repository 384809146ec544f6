#pragma once
// A level that needs no difficulty: its button goes straight into the level's scene.

#include <string>

#include "game/menus/OnScreenButton.h"

namespace velmora::game {

class ClickLevelButton : public OnScreenButton {
  public:
    std::string levelName;
    Ref<GameObject> levelsMenu;
    Ref<GameObject> ljudHolder;
    Ref<GameObject> loadingText;

    void fields(Fields& f) override;

  protected:
    void click() override;
};

}  // namespace velmora::game
