#pragma once
// What the player sees when a level would not load: the reason, and a button back to
// the first scene, so that a bad file never leaves him on a loading screen.

#include <functional>
#include <string>

#include "engine/ui.h"

namespace velmora {

class LoadErrorPanel {
  public:
    static constexpr int kSortingOrder = 9000;  // above the game, below an advert

    LoadErrorPanel(Scene& scene, const std::string& reason, std::function<void()> back);
    ~LoadErrorPanel();
    LoadErrorPanel(const LoadErrorPanel&) = delete;
    LoadErrorPanel& operator=(const LoadErrorPanel&) = delete;

    Button& backButton() const { return *back_; }

  private:
    Ref<GameObject> root_;
    Ref<Button> back_;
};

}  // namespace velmora
