/*
 * Mutes and covers the game on playAds(), then shows an interstitial if one is ready and loads the
 * menu scene. start() requests the advert in advance, and the four outcomes that onEnable()
 * subscribes to all meet in leave(). With no advert ready, playAds() goes to the menu directly.
 */
#include "game/ads/FetchAds.h"

#include "engine/audio.h"
#include "game/common/visibility.h"

namespace velmora::game {

void FetchAds::fields(Fields& f) {
    f("blackScreenAds", blackScreenAds);
    f("optionMenu", optionMenu);
    f("optionButton", optionButton);
    f("joystick", joystick);
}

void FetchAds::methods(Methods& m) {
    m("playAds", [this] { playAds(); });
    m("readyToMainMenu", [this] { readyToMainMenu(); });
}

void FetchAds::onEnable() {
    PlainInterstitialHandlers handlers;
    handlers.loadFailed = [this](const AdError&) { leave(); };
    handlers.showFailed = [this](const AdError&) { leave(); };
    handlers.closed = [this] { leave(); };
    handlers.showSucceeded = [this] { leave(); };
    ads().subscribe(*this, std::move(handlers));
}

void FetchAds::start() {
    ads().loadInterstitial();
}

void FetchAds::playAds() {
    // Nothing in this class raises the volume again; StartTheApp::start() sets it back to 1.
    audio().setMasterVolume(0);
    show(blackScreenAds);
    if (ads().isInterstitialReady()) {
        time().setTimeScale(0);
        ads().showInterstitial();
    } else {
        readyToMainMenu();
    }
}

void FetchAds::readyToMainMenu() {
    time().setTimeScale(1);
    scenes().load("Menu");
}

void FetchAds::leave() {
    time().setTimeScale(1);
    readyToMainMenu();
}

}  // namespace velmora::game
