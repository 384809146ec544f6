#pragma once
// The four camera moves of the 3D menu share their sound and their clip player: the
// menu camera's rig carries both.

#include <string>

#include "engine/engine.h"

namespace velmora::game {

inline constexpr float kCameraMoveSeconds = 1;

void playPressSound(const Ref<GameObject>& cameraAnimation);
// Starts the clip from its beginning and stops the rig's other clips.
void playCameraClip(const Ref<GameObject>& cameraAnimation, const std::string& clip);

}  // namespace velmora::game
