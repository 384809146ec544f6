/*
 * Ties seventeen audio component classes to the text names they are registered under, in one
 * function that takes the registry to fill. Each name repeats its class name letter for letter,
 * including a lower-case first letter where the class has one. A new component needs both its
 * include and an add line here.
 */
#include "game/audio/Captions.h"
#include "game/audio/DuckMusicUnderStingers.h"
#include "game/audio/FollowListener.h"
#include "game/audio/FootstepSurface.h"
#include "game/audio/HeartBeatLoudness.h"
#include "game/audio/HouseAmbience.h"
#include "game/audio/MusicFade.h"
#include "game/audio/MusicManager.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/audio/PlayMusic.h"
#include "game/audio/PlaySounds.h"
#include "game/audio/SoundEffectScript.h"
#include "game/audio/SoundEffects.h"
#include "game/audio/StopAllSound.h"
#include "game/audio/YouWinSound.h"
#include "game/audio/playSoundEffects.h"
#include "game/audio/soundEffectCam2.h"
#include "game/game.h"

namespace velmora::game {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<PlaySounds>("PlaySounds");
    registry.add<PlayMusic>("PlayMusic");
    registry.add<MusicFade>("MusicFade");
    registry.add<PlayBackgroundSound>("PlayBackgroundSound");
    // PlaySounds, playSoundEffects, SoundEffects and SoundEffectScript are four separate classes;
    // the compiler checks the type but not the text, so a mixed-up name still builds.
    registry.add<playSoundEffects>("playSoundEffects");
    registry.add<soundEffectCam2>("soundEffectCam2");
    registry.add<SoundEffects>("SoundEffects");
    registry.add<SoundEffectScript>("SoundEffectScript");
    registry.add<YouWinSound>("YouWinSound");
    registry.add<MusicManager>("MusicManager");
    registry.add<StopAllSound>("StopAllSound");
    registry.add<DuckMusicUnderStingers>("DuckMusicUnderStingers");
    registry.add<FollowListener>("FollowListener");
    registry.add<FootstepSurface>("FootstepSurface");
    registry.add<HouseAmbience>("HouseAmbience");
    registry.add<HeartBeatLoudness>("HeartBeatLoudness");
    registry.add<Captions>("Captions");
}

}  // namespace velmora::game
