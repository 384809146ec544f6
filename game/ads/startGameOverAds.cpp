/*
 * Copies the stored sensitivity into the scene on start, and splits the way to the menu into two
 * calls: toMainMenu() resumes time and covers the screen, readyToMainMenu() loads the scene.
 */
#include "game/ads/startGameOverAds.h"

#include "engine/prefs.h"
#include "game/common/visibility.h"
#include "game/menus/SensitivitySlider.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

void startGameOverAds::fields(Fields& f) {
    f("blackScreen", blackScreen);
    f("savedValue", savedValue);
    f("showingAds", showingAds);
}

void startGameOverAds::methods(Methods& m) {
    m("toMainMenu", [this] { toMainMenu(); });
    m("readyToMainMenu", [this] { readyToMainMenu(); });
}

void startGameOverAds::start() {
    savedValue->get<saveSensitivityData>().sliderValue =
        static_cast<float>(SensitivitySlider::storedSensitivity(prefs()));
}

void startGameOverAds::toMainMenu() {
    // The first call sets showingAds and nothing here clears it, so repeated calls do nothing.
    if (showingAds) return;
    showingAds = true;
    time().setTimeScale(1);
    show(blackScreen);
}

void startGameOverAds::readyToMainMenu() {
    time().setTimeScale(1);
    scenes().load("Menu");
}

}  // namespace velmora::game
