/*
 * Sets the heartbeat's volume each frame from its pitch: 1 or lower gives calmVolume, a rise of
 * kScareRise or more gives scaredVolume, with a linear blend between.
 */
#include "game/audio/HeartBeatLoudness.h"

#include <algorithm>

#include "game/player/HeartBeat.h"

namespace velmora::game {

void HeartBeatLoudness::fields(Fields& f) {
    f("calmVolume", calmVolume);
    f("scaredVolume", scaredVolume);
}

void HeartBeatLoudness::update() {
    const float pitch = gameObject().get<HeartBeat>().pitch;
    const float fear = std::clamp((pitch - 1) / HeartBeat::kScareRise, 0.0f, 1.0f);
    gameObject().get<AudioSource>().setVolume(calmVolume + (scaredVolume - calmVolume) * fear);
}

}  // namespace velmora::game
