#include "game/scares/GirlSee.h"

#include "engine/physics.h"
#include "game/common/scare_steps.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void GirlSee::fields(Fields& f) {
    f("girlLjud", girlLjud);
    f("animationHolder", animationHolder);
}

void GirlSee::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("girlhang")) return;
    // Looked up before the sound, so that a swing through here after she is gone stays silent.
    GameObject& girl = *animationHolder;
    playAtPoint(*this, girlLjud);
    playClip(girl, "GirlSee");
    startSequence(destroyAfter(animationHolder, kRemoveAfter));
}

}  // namespace velmora::game
