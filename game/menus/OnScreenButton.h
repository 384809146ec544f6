#pragma once
// The components that answer an on-screen button listen to it from the moment they
// first become active, for as long as they live: disabling one leaves its handler in
// place, destroying it takes the handler away.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class OnScreenButton : public Component {
  public:
    Ref<Button> btn1;
    void fields(Fields& f) override;

    void start() override;

  protected:
    virtual void click() = 0;
};

}  // namespace velmora::game
