#pragma once
// The keys the player holds, shown on screen.

#include "engine/ui.h"

namespace velmora::game {

class CountKey : public Component {
  public:
    float keys = 0;
    Ref<Text> keyText;

    void fields(Fields& f) override;
    void update() override;

    void countUpKey();
    void countDownKey();
};

}  // namespace velmora::game
