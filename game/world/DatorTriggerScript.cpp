/*
 * Starts a timed sequence when the player enters, swapping the texture on its own mesh between
 * face and black.
 */
#include "game/world/DatorTriggerScript.h"

#include "engine/physics.h"
#include "game/audio/PlaySounds.h"
#include "game/common/names.h"

namespace velmora::game {

void DatorTriggerScript::fields(Fields& f) {
    f("soundHolder", soundHolder);
    f("screen", screen);
    f("black", black);
    f("trigger", trigger);
}

void DatorTriggerScript::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::kPlayer)) startSequence(flashFace());
}

Sequence DatorTriggerScript::flashFace() {
    soundHolder->get<PlaySounds>().screenFace();
    show(screen);
    co_await wait(1.0f);
    // Black comes at 1 second, the face again at 1.05 and black at 1.1.
    show(black);
    co_await wait(0.05f);
    show(screen);
    co_await wait(0.05f);
    show(black);
    // The trigger goes last, with the screen left black.
    destroy(*trigger);
}

void DatorTriggerScript::show(const Asset<Texture>& picture) {
    gameObject().get<MeshRenderer>().material.mainTexture = picture;
}

}  // namespace velmora::game
