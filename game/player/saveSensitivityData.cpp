/*
 * Keeps its object alive across scene loads and writes the slider value to the preferences when
 * SaveData() is called.
 */
#include "game/player/saveSensitivityData.h"

#include "engine/prefs.h"

namespace velmora::game {

void saveSensitivityData::fields(Fields& f) {
    f("sliderValue", sliderValue);
}

void saveSensitivityData::methods(Methods& m) {
    m("SaveData", [this] { SaveData(); });
}

void saveSensitivityData::start() {
    gameObject().dontDestroyOnLoad();
}

void saveSensitivityData::SaveData() {
    // The cast drops the fraction: 7.9 is stored as 7.
    prefs().setInt("SensSlideData", static_cast<int>(sliderValue));
}

}  // namespace velmora::game
