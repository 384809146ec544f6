#pragma once
// The consent gate: until the consent question has been answered once, the consent
// screen stands in front of the menu.

#include "engine/engine.h"

namespace velmora::game {

class StartTheApp : public Component {
  public:
    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;

    void fields(Fields& f) override;
    void start() override;
};

}  // namespace velmora::game
