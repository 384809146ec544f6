#pragma once
// Blurs the edge of the player's view as his health falls (the blood overlay is the
// health code's own): nothing at full health, the most the renderer gives at none.

#include "engine/engine.h"

namespace velmora::game {

class HurtBlur : public Component {
  public:
    // Health at or above this leaves the view clear.
    float clearAbove = 100;

    void fields(Fields& f) override;
    void update() override;
    void onDisable() override;
};

}  // namespace velmora::game
