#pragma once
// A catch volume under the level: the ghost girl falling into it is sent back, whichever
// of the two stalkers she is.

#include "game/monster/TeleportingStalker.h"

namespace velmora::game {

class SafeFallScript : public Component {
  public:
    Ref<TeleportingStalker> velmoraScript;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
