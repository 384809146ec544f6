/*
 * Restores the sound on start, then chooses between consent panel and menu buttons by the stored
 * GDPRoption.
 */
#include "game/ads/StartTheApp.h"

#include "engine/audio.h"
#include "engine/prefs.h"
#include "game/common/visibility.h"

namespace velmora::game {

void StartTheApp::fields(Fields& f) {
    f("GDPRmenu", GDPRmenu);
    f("menuButtons", menuButtons);
}

void StartTheApp::start() {
    audio().setMasterVolume(1);
    audio().setPaused(false);
    // CheckingGDPR stores 1 for a refusal too, so that also skips the panel.
    if (prefs().getInt("GDPRoption") != 0) {
        hide(GDPRmenu);
        show(menuButtons);
    } else {
        show(GDPRmenu);
        hide(menuButtons);
    }
}

}  // namespace velmora::game
