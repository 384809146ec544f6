#pragma once
// The consent screen's answers, passed to the advert client.

#include "engine/engine.h"

namespace velmora::game {

class CheckingGDPR : public Component {
  public:
    Ref<GameObject> GDPRmenu;
    Ref<GameObject> menuButtons;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void AcceptGdprButton();
    void RejectGdprButton();

  private:
    void answer(bool consent);
};

}  // namespace velmora::game
