/*
 * Fills the shared key from the settings if it is empty before starting the advert client with it,
 * and passes pauses on.
 */
#include "game/ads/MyAppStart.h"

#include "engine/ads.h"
#include "engine/settings.h"

namespace velmora::game {

void MyAppStart::start() {
    if (appKey.empty()) appKey = engine().settings().text("ads.appKey");
    ads().getAdvertiserId();
    ads().init(appKey);
}

void MyAppStart::onApplicationPause(bool paused) {
    log().debug("application paused: ", paused ? "true" : "false");
    ads().onApplicationPause(paused);
}

}  // namespace velmora::game
