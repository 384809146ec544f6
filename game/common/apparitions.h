#pragma once
// What the ghost girl's appearances share: who may set them off, and holding the player
// still while she is at him.

#include "engine/physics.h"

namespace velmora::game {

// Only the player sets off an appearance; the hunter and thrown things pass through.
bool isPlayer(const Collider& other);

// Takes the player's legs (the walk controller on `stopMovement`) and the look pad away,
// or gives them back.
void freezePlayer(const Ref<GameObject>& stopMovement, const Ref<GameObject>& touchArea);
void unfreezePlayer(const Ref<GameObject>& stopMovement, const Ref<GameObject>& touchArea);

}  // namespace velmora::game
