#pragma once
// A head left lying about is cleared away a while after it appears.

#include "engine/engine.h"

namespace velmora::game {

class DestroyHead : public Component {
  public:
    Ref<GameObject> head;

    void fields(Fields& f) override;
    void start() override;

  private:
    Sequence removeHead();
};

}  // namespace velmora::game
