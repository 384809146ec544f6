#pragma once
// Victory: the screen goes black and the end-text sign comes up.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class playerWin : public Component {
  public:
    static constexpr float kBlackoutSeconds = 0.3f;

    Ref<GameObject> gameController;
    Ref<Image> blackScreen;
    Ref<GameObject> endTextSkylt;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void PlayerWin();

  private:
    Sequence showEndText();
};

}  // namespace velmora::game
