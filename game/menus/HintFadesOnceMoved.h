#pragma once
// A hint that has done its work once the player walks: it fades when he has moved a
// little from where it first showed, and stays faded if it is shown again.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class HintFadesOnceMoved : public Component {
  public:
    Ref<Transform> player;
    Ref<Graphic> hint;
    float distance = 1;
    float fadeSeconds = 1.5f;

    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

  private:
    bool placed_ = false;
    bool faded_ = false;
    Vec3 from_{0, 0, 0};
};

}  // namespace velmora::game
