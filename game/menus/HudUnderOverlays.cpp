/*
 * One test over the overlays decides each frame whether all the hud groups show, so nothing that
 * opens or closes a cover has to tell them. Empty entries in either list are skipped.
 */
#include "game/menus/HudUnderOverlays.h"

#include <algorithm>

namespace velmora::game {

void HudUnderOverlays::fields(Fields& f) {
    f("overlays", overlays);
    f("hud", hud);
}

void HudUnderOverlays::lateUpdate() {
    const bool hide = covered();
    for (const Ref<UiGroup>& group : hud) {
        if (group) group->visible = !hide;
    }
}

bool HudUnderOverlays::covered() const {
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const Ref<GameObject>& overlay) { return overlay && shows(*overlay); });
}

bool HudUnderOverlays::shows(const GameObject& overlay) {
    if (!overlay.activeInHierarchy()) return false;
    const Graphic* look = overlay.find<Graphic>();
    // Without a Graphic, being active is enough. With one, a fade at alpha 0.4 leaves the hud up
    // and 0.5 hides it.
    return !look || (look->isActiveAndEnabled() && look->drawColor().a >= kCoveringAlpha);
}

}  // namespace velmora::game
