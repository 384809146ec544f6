/*
 * Opens what the player taps, choosing the action by the tag of the object hit. update() passes
 * taps within kReach to act(), which plays a sound and starts a clip, and hands locked doors to
 * unlockOrRefuse(). Door tags are not changed here, because DoorOpenClosed follows the clips and
 * retags its leaf; only the drawer is untagged directly.
 */
#include "game/world/OpenDoor.h"

#include "engine/animation.h"
#include "game/common/names.h"
#include "game/common/sound_play.h"
#include "game/common/taps.h"
#include "game/player/PlayerHealth.h"
#include "game/world/CountKey.h"
#include "game/world/OpenGardeDoors.h"
#include "game/world/TextInactivate.h"

namespace velmora::game {

void OpenDoor::fields(Fields& f) {
    f("layerMask", layerMask);
    f("player", player);
    f("Doorljud", Doorljud);
    f("DoorClosedljud", DoorClosedljud);
    f("gardeDoorljud", gardeDoorljud);
    f("DoorLockedljud", DoorLockedljud);
    f("DoorUnLockedljud", DoorUnLockedljud);
    f("drawerljud", drawerljud);
    f("keyCounterHolder", keyCounterHolder);
    f("oneKeyUsedSkylt", oneKeyUsedSkylt);
    f("doorLockedSkylt", doorLockedSkylt);
}

void OpenDoor::update() {
    if (player->get<PlayerHealth>().playerIsDead) return;
    forEachTap(*this, kReach, static_cast<std::uint32_t>(layerMask),
               [this](GameObject& hit) { act(hit); });
}

void OpenDoor::act(GameObject& hit) {
    if (hit.compareTag(tags::kDoorClosed)) {
        playAtPoint(*this, Doorljud);
        hit.get<Animation>().play(clips::kDooropen);
    } else if (hit.compareTag(tags::kDoorOpen)) {
        playAtPoint(*this, DoorClosedljud);
        hit.get<Animation>().play(clips::kDoorclosed);
    } else if (hit.compareTag("gardeDoorOpenH") || hit.compareTag("gardeDoorOpenV")) {
        playAtPoint(*this, gardeDoorljud);
        // The leaf that was hit must carry OpenGardeDoors, which plays the clip on its
        // animationHolder rather than on the leaf.
        hit.get<OpenGardeDoors>().openDoors();
    } else if (hit.compareTag(tags::kDoorLocked)) {
        unlockOrRefuse(hit);
    } else if (hit.compareTag("drawer")) {
        playAtPoint(*this, drawerljud);
        hit.get<Animation>().play(clips::kOpenDrawer);
        // Untagged at once, so a second tap on the same drawer matches no branch and does not
        // replay the sound.
        hit.setTag(tags::kUntagged);
    }
}

void OpenDoor::unlockOrRefuse(GameObject& hit) {
    CountKey& counter = keyCounterHolder->get<CountKey>();
    if (counter.keys > 0) {
        playAtPoint(*this, DoorUnLockedljud);
        // On a leaf with DoorOpenClosed this clip moves the tag from locked to open, and a later
        // closing makes it plain closed, so the door does not ask for a second key.
        hit.get<Animation>().play(clips::kDooropen);
        counter.countDownKey();
        TextInactivate::show(*this, *oneKeyUsedSkylt);
    } else {
        playAtPoint(*this, DoorLockedljud);
        TextInactivate::show(*this, *doorLockedSkylt);
    }
}

}  // namespace velmora::game
