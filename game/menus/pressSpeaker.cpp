/*
 * Flips the menu music on a touch and remembers the choice under one preference key. Start-up and
 * touch both go through switchMusic, which keeps the sound, the texture and musicOnOff in step.
 */
#include "game/menus/pressSpeaker.h"

#include "engine/prefs.h"
#include "game/common/touch_pick.h"
#include "game/menus/turnOnOffMusic.h"

namespace velmora::game {

namespace {
constexpr int kMusicOff = 1;
// On is 0, the number an absent entry also reads as, so a device with nothing stored starts with
// music.
constexpr int kMusicOn = 0;
}  // namespace

void pressSpeaker::fields(Fields& f) {
    f("musicHolder", musicHolder);
    f("musicOnOff", musicOnOff);
    f("TextureOn", TextureOn);
    f("TextureOff", TextureOff);
}

void pressSpeaker::start() {
    // A number other than 0 or 1 switches nothing and leaves musicOnOff as the scene set it.
    const int status = prefs().getInt("musicStatus");
    if (status == kMusicOff) {
        switchMusic(false);
    } else if (status == kMusicOn) {
        switchMusic(true);
    }
}

void pressSpeaker::update() {
    forEachTouchOn(*this, "speaker", [this](GameObject&) {
        const bool on = !musicOnOff;
        switchMusic(on);
        prefs().setInt("musicStatus", on ? kMusicOn : kMusicOff);
    });
}

// The store is written by the touch only; start-up merely shows what is stored.
void pressSpeaker::switchMusic(bool on) {
    turnOnOffMusic& music = musicHolder->get<turnOnOffMusic>();
    if (on) {
        music.musicOn();
    } else {
        music.musicOff();
    }
    gameObject().get<MeshRenderer>().material.mainTexture = on ? TextureOn : TextureOff;
    musicOnOff = on;
}

}  // namespace velmora::game
