/*
 * Leads from toMainMenu() to the menu scene by way of an interstitial. toMainMenu() requests an
 * advert, subscribes to its outcomes and starts the timer that update() counts up before it calls
 * playingAds(). The game then stays frozen until a handler calls leaveAfterAdvert(), or goes
 * straight to the menu when no advert is ready.
 */
#include "game/ads/PlayAds.h"

#include "engine/audio.h"
#include "game/common/visibility.h"

namespace velmora::game {

namespace {
constexpr float kBlackScreenSeconds = 2;
}

void PlayAds::fields(Fields& f) {
    f("blackScreen", blackScreen);
    f("showingAds", showingAds);
    f("startTimer", startTimer);
    f("timer", timer);
}

void PlayAds::methods(Methods& m) {
    m("toMainMenu", [this] { toMainMenu(); });
    m("playingAds", [this] { playingAds(); });
    m("readyToMainMenu", [this] { readyToMainMenu(); });
}

void PlayAds::start() {
    ads().loadInterstitial();
}

void PlayAds::toMainMenu() {
    ads().loadInterstitial();
    InterstitialHandlers handlers;
    // A failed load leaves at once, even if the black screen's time is not up.
    handlers.loadFailed = [this](const AdError&) { leaveAfterAdvert(); };
    handlers.showFailed = [this](const AdError&, const AdInfo&) { leaveAfterAdvert(); };
    handlers.closed = [this](const AdInfo&) { leaveAfterAdvert(); };
    ads().subscribe(*this, std::move(handlers));
    show(blackScreen);
    startTimer = true;
}

void PlayAds::update() {
    if (!startTimer) return;
    timer += time().deltaTime();
    // At 1.75 s a frame of 0.5 s gives 2.25 and passes. showingAds stays set, so a restarted timer
    // does not bring a second advert.
    if (timer > kBlackScreenSeconds && !showingAds) {
        showingAds = true;
        startTimer = false;
        playingAds();
    }
}

void PlayAds::playingAds() {
    if (ads().isInterstitialReady()) {
        ads().showInterstitial();
        time().setTimeScale(0);
        audio().setPaused(true);
    } else {
        readyToMainMenu();
    }
}

void PlayAds::readyToMainMenu() {
    time().setTimeScale(1);
    scenes().load("Menu");
}

void PlayAds::leaveAfterAdvert() {
    time().setTimeScale(1);
    audio().setPaused(false);
    readyToMainMenu();
}

}  // namespace velmora::game
