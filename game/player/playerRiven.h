#pragma once
// The claw marks that flash up when the monster's strike lands.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class playerRiven : public Component {
  public:
    static constexpr float kFadeSeconds = 4;

    Ref<Image> rivMarks;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void playerGetRiven();
};

}  // namespace velmora::game
