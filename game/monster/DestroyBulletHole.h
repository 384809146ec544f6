#pragma once
// A bullet hole lasts only a moment after the sentry's shot has made it.

#include "engine/engine.h"

namespace velmora::game {

class DestroyBulletHole : public Component {
  public:
    static constexpr float kLifetime = 0.3f;

    void start() override;
};

}  // namespace velmora::game
