#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Removes its own object two seconds after it first becomes active.
class DestroyMonsterHeads : public Component {
  public:
    static constexpr float kLifetime = 2;

    void start() override;
};

}  // namespace velmora::game
