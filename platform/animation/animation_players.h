#pragma once
// The animation service: advances every live Animation once a frame.

#include <vector>

#include "engine/animation.h"

namespace velmora {

class AnimationPlayers : public AnimationSystem {
  public:
    void advance(float dt) override;
    void enroll(Animation& player, BackendKey) override { players_.emplace_back(player); }
    size_t enrolled() const { return players_.size(); }

  private:
    std::vector<Ref<Animation>> players_;
};

}  // namespace velmora
