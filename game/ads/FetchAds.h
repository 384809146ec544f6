#pragma once
// An advert on demand from a control the scene binds; it leaves for the menu as soon
// as the advert reports that it is showing.

#include "engine/ads.h"
#include "engine/engine.h"

namespace velmora::game {

class FetchAds : public Component {
  public:
    Ref<GameObject> blackScreenAds;
    Ref<GameObject> optionMenu;
    Ref<GameObject> optionButton;
    Ref<GameObject> joystick;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void onEnable() override;

    void playAds();
    void readyToMainMenu();

  private:
    void leave();
};

}  // namespace velmora::game
