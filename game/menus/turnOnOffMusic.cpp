/*
 * Starts or stops the source on its own object. It keeps no on/off state; pressSpeaker, which
 * calls both methods, holds that.
 */
#include "game/menus/turnOnOffMusic.h"

#include "engine/audio.h"

namespace velmora::game {

void turnOnOffMusic::methods(Methods& m) {
    m("musicOn", [this] { musicOn(); });
    m("musicOff", [this] { musicOff(); });
}

void turnOnOffMusic::musicOn() {
    gameObject().get<AudioSource>().play();
}

void turnOnOffMusic::musicOff() {
    gameObject().get<AudioSource>().stop();
}

}  // namespace velmora::game
