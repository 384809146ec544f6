#pragma once
// The switch between the monster's walking and hunting loops, shared by her footsteps
// and her breathing.

#include "engine/audio.h"

namespace velmora::game {

inline constexpr float kMonsterSoundFadeRate = 0.3f;

// Starts `clip` on `source` unless `mode` is on already, so the hunter may ask every frame.
inline void switchLoop(AudioSource& source, const Asset<AudioClip>& clip, bool& mode,
                       bool& otherMode) {
    if (mode) return;
    source.clip = clip;
    source.play();
    mode = true;
    otherMode = false;
}

// One frame of the fade; true once the volume reads exactly 0.
inline bool fadeStep(AudioSource& source, float frameTime) {
    source.setVolume(source.volume() - kMonsterSoundFadeRate * frameTime);
    return source.volume() == 0;
}

}  // namespace velmora::game
