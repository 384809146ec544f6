/*
 * One coroutine, started on enable when there are clips, loops through wait, pick and play, each
 * drawn from random_.
 */
#include "game/audio/HouseAmbience.h"

#include <algorithm>
#include <functional>
#include <string>

namespace velmora::game {

void HouseAmbience::fields(Fields& f) {
    f("clips", clips);
    f("size", size);
    f("minGap", minGap);
    f("maxGap", maxGap);
    f("volume", volume);
}

void HouseAmbience::onEnable() {
    // Seeding here restarts the same series at each enable, and two objects of one name draw
    // alike.
    random_.seed(std::hash<std::string>{}(gameObject().name()));
    if (!clips.empty()) startSequence(sounds());
}

Sequence HouseAmbience::sounds() {
    while (true) {
        // A maxGap below minGap is raised to it, so the range never runs backwards.
        co_await wait(random_.range(minGap, std::max(minGap, maxGap)));
        const int pick = random_.range(0, int(clips.size()));
        audio().playClipAtPoint(clips[size_t(pick)], somewhereInside(), volume);
    }
}

Vec3 HouseAmbience::somewhereInside() {
    const Vec3 half = size * 0.5f;
    return transform().position() + Vec3{random_.range(-half.x, half.x),
                                         random_.range(-half.y, half.y),
                                         random_.range(-half.z, half.z)};
}

}  // namespace velmora::game
