/*
 * Gives a box-shaped zone its share in the room's reverb: it is enrolled once, and weightAt says
 * how much a point belongs to it.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "platform/audio/reverb.h"
#include "platform/core/backend_access.h"

namespace velmora {

void AudioReverbZone::fields(Fields& f) {
    f("preset", preset);
    f("size", size);
    f("blendDistance", blendDistance);
}

void AudioReverbZone::awake() {
    if (!reverbPreset(preset)) {
        log().warning(gameObject().name(), ": AudioReverbZone preset \"", preset,
                      "\" is none of kitchen, wood, cellar, attic; the zone is left out");
    }
}

void AudioReverbZone::onEnable() {
    if (!enrolled_) {
        audio().enroll(*this, backendKey());
        enrolled_ = true;
    }
}

float AudioReverbZone::weightAt(Vec3 point) const {
    // The box follows the world axes, whatever the object's rotation. With size 4, a point 3 from
    // the centre along x is 1 outside, and a blendDistance of 2 makes that a weight of 0.5.
    const Vec3 offset = glm::abs(point - transform().position()) - size * 0.5f;
    const float outside = glm::length(glm::max(offset, Vec3{0, 0, 0}));
    if (outside <= 0) return 1;
    return blendDistance > 0 ? std::max(0.0f, 1 - outside / blendDistance) : 0.0f;
}

}  // namespace velmora
