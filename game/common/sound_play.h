#pragma once
// The three ways the game produces a sound, shared by every component that plays one.

#include "engine/audio.h"

namespace velmora::game {

// A temporary source at the component's position, volume 1, gone when the clip ends.
void playAtPoint(const Component& at, const Asset<AudioClip>& clip);
// Mixed once over the component's own source, whose clip, volume and play state stay.
void playOneShot(const Component& on, const Asset<AudioClip>& clip);
// The audio source on the component's own object.
AudioSource& ownSource(const Component& of);

}  // namespace velmora::game
