/*
 * Turns new touches into ray hits for a callback; forEachTap is forEachTapHit with all but the hit
 * object dropped.
 */
#include "game/common/taps.h"

#include <charconv>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"

namespace velmora::game {

void forEachTap(const Component& from, float reach, std::uint32_t layerMask,
                const std::function<void(GameObject&)>& act) {
    forEachTapHit(from, reach, layerMask,
                  [&](const RaycastHit& hit, Vec2) { act(hit.gameObject()); });
}

void forEachTapHit(const Component& from, float reach, std::uint32_t layerMask,
                   const std::function<void(const RaycastHit&, Vec2 screenPoint)>& act) {
    for (const Touch& touch : from.input().touches()) {
        // A finger held or dragged does not act again.
        if (touch.phase != TouchPhase::Began) continue;
        const Ray ray = camera::main(from.scene()).screenPointToRay(touch.position);
        RaycastHit hit;
        // A miss skips this touch only; later ones are still cast.
        if (!from.physics().raycast(ray, hit, reach, layerMask)) continue;
        act(hit, touch.position);
    }
}

std::string shortestDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end pointer sets the length. Shortest can mean
    // an exponent: 100000 gives 1e+05.
    return std::string(text, written.ptr);
}

}  // namespace velmora::game
