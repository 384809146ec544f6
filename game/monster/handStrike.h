#pragma once
// A blow of the monster's hand on the strike volume of a door or a wardrobe door.

#include "engine/audio.h"
#include "engine/physics.h"

namespace velmora::game {

template <class DoorHealthKind>
void strikeDoor(const Component& strikeVolume, const Collider& other,
                const Ref<GameObject>& doorHealthHolder, const Asset<AudioClip>& smash,
                int damage) {
    if (!other.gameObject().compareTag("monsterHandDoor")) return;
    doorHealthHolder->get<DoorHealthKind>().doorHealth -= damage;
    strikeVolume.audio().playClipAtPoint(smash, strikeVolume.transform().position());
}

}  // namespace velmora::game
