/*
 * Moves the object to the main camera's position each frame; without a camera it stays where it
 * was.
 */
#include "game/audio/FollowListener.h"

#include "engine/render.h"

namespace velmora::game {

void FollowListener::lateUpdate() {
    if (const Camera* ears = camera::findMain(scene())) {
        transform().setPosition(ears->transform().position());
    }
}

}  // namespace velmora::game
