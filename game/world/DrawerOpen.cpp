/*
 * Latches doorOpen when the kOpenDrawer clip is first seen playing and clears the tag, so
 * tag-based taps no longer match.
 */
#include "game/world/DrawerOpen.h"

#include "engine/animation.h"
#include "game/common/names.h"

namespace velmora::game {

void DrawerOpen::fields(Fields& f) {
    f("doorOpen", doorOpen);
}

void DrawerOpen::update() {
    if (doorOpen || !gameObject().get<Animation>().isPlaying(clips::kOpenDrawer)) return;
    doorOpen = true;
    gameObject().setTag(tags::kUntagged);
}

}  // namespace velmora::game
