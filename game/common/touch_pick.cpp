#include "game/common/touch_pick.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace velmora::game {

void forEachTouchOn(const Component& picker, std::string_view tag,
                    const std::function<void(GameObject& hit)>& action) {
    const std::vector<Touch> touches = picker.input().touches();
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began) continue;
        // An on-screen control in front of an item takes the touch, as a collider in
        // front of it would: the consent screen and the boards' buttons let nothing through.
        if (picker.ui().raycast(touch.position)) continue;
        const Ray ray = camera::main(picker.scene()).screenPointToRay(touch.position);
        RaycastHit hit;
        if (!picker.physics().raycast(ray, hit, kMenuItemReach)) continue;
        GameObject& object = hit.collider->gameObject();
        if (object.compareTag(tag)) action(object);
    }
}

}  // namespace velmora::game
