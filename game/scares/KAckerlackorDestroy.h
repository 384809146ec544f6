#pragma once
// Removes the running cockroaches, and itself, a few seconds after it is shown.

#include "engine/scene.h"

namespace velmora::game {

class KAckerlackorDestroy : public Component {
  public:
    static constexpr float kRemoveAfter = 3;

    Ref<GameObject> Kackerlacka1;
    Ref<GameObject> Kackerlacka2;
    Ref<GameObject> Kackerlacka3;
    Ref<GameObject> Kackerlacka4;

    void fields(Fields& f) override;
    void start() override;

  private:
    Sequence removeAll();
};

}  // namespace velmora::game
