#pragma once
// Steps the ambient scares and creatures share.

#include <string>

#include "engine/scene.h"

namespace velmora::game {

// Starts `clip` on the animation player of `figure`.
void playClip(GameObject& figure, const std::string& clip);

// Run as a sequence of the scare that asks for it, so it ends with the scare's object.
Sequence destroyAfter(Ref<GameObject> target, float seconds);

}  // namespace velmora::game
