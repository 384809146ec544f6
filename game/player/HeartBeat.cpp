/*
 * Raises the beat's pitch on a scare and lowers it through a chain of delayed steps: update starts
 * settleBack, which sets counderOn again so that update starts the next.
 */
#include "game/player/HeartBeat.h"

namespace velmora::game {

void HeartBeat::fields(Fields& f) {
    f("pitch", pitch);
    f("counderOn", counderOn);
}

void HeartBeat::methods(Methods& m) {
    m("seeGhost", [this] { seeGhost(); });
}

void HeartBeat::start() {
    gameObject().get<AudioSource>().setPitch(pitch);
}

void HeartBeat::seeGhost() {
    AudioSource& beat = gameObject().get<AudioSource>();
    beat.setPitch(beat.pitch() + kScareRise);
    counderOn = true;
    pitch += kScareRise;
}

void HeartBeat::update() {
    if (counderOn && pitch > kCalmAbove && !settling_) {
        settling_ = true;
        startSequence(settleBack());
        counderOn = false;
    }
}

Sequence HeartBeat::settleBack() {
    co_await wait(3.0f);
    settling_ = false;
    // One scare from pitch 1 gives 1.3 and takes 13 steps, about 39 seconds, to reach 1.04.
    if (pitch > kCalmAbove) {
        AudioSource& beat = gameObject().get<AudioSource>();
        beat.setPitch(beat.pitch() - kSettleStep);
        counderOn = true;
        pitch -= kSettleStep;
    }
}

}  // namespace velmora::game
