/*
 * Passes a plain on or off to the audio system's pause and keeps no count of how many callers
 * asked for it.
 */
#include "game/audio/StopAllSound.h"

namespace velmora::game {

void StopAllSound::methods(Methods& m) {
    m("stopSounds", [this] { stopSounds(); });
    m("startSounds", [this] { startSounds(); });
}

void StopAllSound::stopSounds() {
    audio().setPaused(true);
}
void StopAllSound::startSounds() {
    audio().setPaused(false);
}

}  // namespace velmora::game
