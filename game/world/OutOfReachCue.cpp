/*
 * Answers taps that land on something tappable but too far away. update() looks at hits out to
 * kCueReach, skips those blocked by the interface, asks reachOf() for the tag's own reach and
 * calls cue() when the hit lies beyond it. cue() plays the sound, then moves and fades the one
 * marker that all cues share.
 */
#include "game/world/OutOfReachCue.h"

#include <array>
#include <utility>

#include "game/common/sound_play.h"
#include "game/common/taps.h"
#include "game/world/ClickExitDoor.h"
#include "game/world/OpenDoor.h"
#include "game/world/OpenLocker.h"
#include "game/world/PickUpObject.h"

namespace velmora::game {

void OutOfReachCue::fields(Fields& f) {
    f("marker", marker);
    f("cueSound", cueSound);
}

// The distances come from the acting components' own constants, so a changed reach carries over by
// itself. A new tappable tag needs a row here and a larger array size.
std::optional<float> OutOfReachCue::reachOf(std::string_view tag) {
    static constexpr std::array<std::pair<std::string_view, float>, 11> kReaches{{
        {"doorClosed", OpenDoor::kReach},
        {"doorOpen", OpenDoor::kReach},
        {"doorLocked", OpenDoor::kReach},
        {"gardeDoorOpenH", OpenDoor::kReach},
        {"gardeDoorOpenV", OpenDoor::kReach},
        {"drawer", OpenDoor::kReach},
        {"cabinet", OpenLocker::kReach},
        {"potion", PickUpObject::kReach},
        {"key", PickUpObject::kReach},
        {"bookpage", PickUpObject::kReach},
        {"exitdoor", ClickExitDoor::kReach},
    }};
    for (const auto& [name, reach] : kReaches) {
        if (name == tag) return reach;
    }
    return std::nullopt;
}

void OutOfReachCue::update() {
    forEachTapHit(*this, kCueReach, layers::kDefaultRaycast,
                  [this](const RaycastHit& hit, Vec2 at) {
                      // A finger on the stick or a button is not a tap into the house; the look pad
                      // lies over the house itself.
                      const GameObject* onInterface = ui().raycast(at);
                      if (onInterface && !onInterface->find<TouchPad>()) return;
                      const std::optional<float> reach = reachOf(hit.tag());
                      // A door hit at distance 5 is beyond its reach of 3 and gets the cue; a
                      // potion at 3.5 is within its reach of 4 and does not.
                      if (reach && hit.distance > *reach) cue(at);
                  });
}

void OutOfReachCue::cue(Vec2 screenPoint) {
    playOneShot(*this, cueSound);
    GameObject& shown = marker->gameObject();
    shown.setActive(true);
    // The marker hangs from the bottom-left corner of a parent that fills the screen.
    if (const auto screen = rectFrameOf(shown.transform().parent()->gameObject()))
        marker->anchoredPosition = screen->toLocal(screenPoint) - screen->localMin;
    Graphic& look = shown.get<Graphic>();
    // An earlier fade may have left the marker at zero, so it must be made opaque before it fades
    // again.
    look.setAlpha(1);
    look.crossFadeAlpha(0, kMarkerSeconds, false);
}

}  // namespace velmora::game
