/*
 * playAtPoint goes through the audio system and needs no source on the object; the other two
 * require an AudioSource beside the component.
 */
#include "game/common/sound_play.h"

namespace velmora::game {

void playAtPoint(const Component& at, const Asset<AudioClip>& clip) {
    at.audio().playClipAtPoint(clip, at.transform().position());
}

void playOneShot(const Component& on, const Asset<AudioClip>& clip) {
    ownSource(on).playOneShot(clip);
}

AudioSource& ownSource(const Component& of) {
    return of.gameObject().get<AudioSource>();
}

}  // namespace velmora::game
