#pragma once
// Turns a sound recipe into 16-bit samples.

#include "engine/audio.h"
#include "platform/audio/sound_recipe.h"

namespace velmora {

AudioClip synthesise(const SoundRecipe& recipe);

}  // namespace velmora
