/*
 * Starts and stops the head bob for the walking code, while step plays one randomly picked clip
 * whenever it is called. Both depend on isWalking.
 */
#include "game/player/Footsteps.h"

namespace velmora::game {

namespace {
constexpr const char* kBob = "HeadBobAnimation";
}

void Footsteps::fields(Fields& f) {
    f("footstepConcrete", footstepConcrete);
    f("isWalking", isWalking);
    f("walkConcrete", walkConcrete);
    f("headBob", headBob);
}

void Footsteps::methods(Methods& m) {
    m("walk", [this] { walk(); });
    m("stopwalk", [this] { stopwalk(); });
    m("step", [this] { step(); });
}

void Footsteps::walk() {
    Animation& bob = headBob->get<Animation>();
    // While the hurt clip plays, the bob is neither started nor stopped.
    if (bob.isPlaying("playerHurt")) return;
    if (isWalking) {
        bob.play(kBob);
    } else {
        bob.stop(kBob);
    }
}

void Footsteps::stopwalk() {
    gameObject().get<AudioSource>().stop();
    headBob->get<Animation>().stop(kBob);
}

void Footsteps::step() {
    if (!isWalking || !walkConcrete) return;
    const int pick = random().range(0, static_cast<int>(footstepConcrete.size()));
    // With an empty clip list at throws, so walkConcrete needs at least one clip.
    gameObject().get<AudioSource>().playOneShot(footstepConcrete.at(pick));
}

}  // namespace velmora::game
