/*
 * Presses and camera moves both act on components looked up on the passed rig at each call.
 */
#include "game/common/menu_camera.h"

#include "engine/animation.h"
#include "game/menus/SoundHolder.h"

namespace velmora::game {

void playPressSound(const Ref<GameObject>& cameraAnimation) {
    cameraAnimation->get<SoundHolder>().knappTryckning();
}

void playCameraClip(const Ref<GameObject>& cameraAnimation, const std::string& clip) {
    Animation& player = cameraAnimation->get<Animation>();
    // A clip left part-way is put back at its start before it plays.
    player.rewind(clip);
    player.play(clip);
}

}  // namespace velmora::game
