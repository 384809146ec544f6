/*
 * Restores normal time, unpaused audio and full volume whenever scene 0 loads.
 */
#include "game/setup/LevelLoad.h"

#include "engine/audio.h"

namespace velmora::game {

void LevelLoad::onSceneLoaded(Scene& loaded) {
    if (loaded.index() != 0) return;
    time().setTimeScale(1);
    audio().setPaused(false);
    audio().setMasterVolume(1);
}

}  // namespace velmora::game
