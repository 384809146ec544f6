/*
 * The player check keeps other colliders from using up this trigger, which destroys itself after
 * one showing.
 */
#include "game/scares/ShowOnPlayerEntry.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void ShowOnPlayerEntry::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    shown_->setActive(true);
    destroy(gameObject());
}

}  // namespace velmora::game
