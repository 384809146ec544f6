#pragma once
// Starts and stops the menu music on this object's own source.

#include "engine/engine.h"

namespace velmora::game {

class turnOnOffMusic : public Component {
  public:
    void methods(Methods& m) override;

    void musicOn();
    void musicOff();
};

}  // namespace velmora::game
