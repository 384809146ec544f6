#pragma once
// Picking 3D menu items by touch: every touch that begins this frame off the on-screen
// controls casts a ray from the main camera, and the nearest thing it meets decides by
// its tag.

#include <functional>
#include <string_view>

#include "engine/engine.h"

namespace velmora::game {

inline constexpr float kMenuItemReach = 100;

// Calls `action` with the object hit, once per touch that began this frame on an
// object tagged `tag`, in touch order.
void forEachTouchOn(const Component& picker, std::string_view tag,
                    const std::function<void(GameObject& hit)>& action);

}  // namespace velmora::game
