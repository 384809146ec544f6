#pragma once
// A volume that calls the methods a scene binds to it the first time the player walks
// in: it lets a scare quicken the heartbeat without the scare knowing of it.

#include <vector>

#include "engine/scene.h"

namespace velmora::game {

class CallOnFirstPlayerEntry : public Component {
  public:
    std::vector<MethodBinding> calls;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  private:
    bool called_ = false;
};

}  // namespace velmora::game
