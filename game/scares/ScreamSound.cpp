/*
 * Tells the props apart by the tag of the entering collider's object, plays the matching scream
 * and destroys the matching prop.
 */
#include "game/scares/ScreamSound.h"

#include "engine/physics.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void ScreamSound::fields(Fields& f) {
    f("femaleLjud", femaleLjud);
    f("catLjud", catLjud);
    f("female", female);
    f("cat", cat);
}

void ScreamSound::onTriggerEnter(Collider& other) {
    const GameObject& entering = other.gameObject();
    if (entering.compareTag("femaletrigger")) {
        playAtPoint(*this, femaleLjud);
        // What goes is the object held in the field, which need not be the one that entered.
        destroy(*female);
    }
    if (entering.compareTag("cattrigger")) {
        playAtPoint(*this, catLjud);
        destroy(*cat);
    }
}

}  // namespace velmora::game
