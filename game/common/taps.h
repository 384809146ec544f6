#pragma once
// What the tap handlers share: each touch that began this frame, in touch order, cast
// from the main camera; and the counters' on-screen numbers.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/physics.h"
#include "engine/scene.h"

namespace velmora::game {

// Calls `act` with the object owning the nearest collider hit within `reach` on
// `layerMask`, once for each touch that began this frame and hit something.
void forEachTap(const Component& from, float reach, std::uint32_t layerMask,
                const std::function<void(GameObject&)>& act);
// The same with the whole hit and the screen point the touch began at.
void forEachTapHit(const Component& from, float reach, std::uint32_t layerMask,
                   const std::function<void(const RaycastHit&, Vec2 screenPoint)>& act);

// "3" for 3, "2.5" for 2.5: the shortest text that reads back as the same number.
std::string shortestDecimal(float value);

}  // namespace velmora::game
