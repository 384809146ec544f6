/*
 * Starts a figure's clip, or waits out a delay and then destroys the target through its own scene.
 */
#include "game/common/scare_steps.h"

#include "engine/animation.h"

namespace velmora::game {

void playClip(GameObject& figure, const std::string& clip) {
    figure.get<Animation>().play(clip);
}

Sequence destroyAfter(Ref<GameObject> target, float seconds) {
    co_await wait(seconds);
    target->scene().destroy(*target);
}

}  // namespace velmora::game
