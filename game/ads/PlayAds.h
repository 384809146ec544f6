#pragma once
// The way back to the menu at the end of a game: a black screen, two seconds, then
// an interstitial if one is ready, with the game frozen and silent while it shows.

#include "engine/ads.h"
#include "engine/engine.h"

namespace velmora::game {

class PlayAds : public Component {
  public:
    Ref<GameObject> blackScreen;
    bool showingAds = false;
    bool startTimer = false;
    float timer = 0;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void toMainMenu();
    void playingAds();
    void readyToMainMenu();

  private:
    void leaveAfterAdvert();
};

}  // namespace velmora::game
