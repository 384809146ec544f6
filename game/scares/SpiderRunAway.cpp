/*
 * Sets both spiders walking when the player enters, each with its own clip, then destroys the
 * trigger so it happens once. Only the first spider has its DestroySpider called.
 */
#include "game/scares/SpiderRunAway.h"

#include "game/common/apparitions.h"
#include "game/common/names.h"
#include "game/common/scare_steps.h"
#include "game/scares/DestroySpider.h"

namespace velmora::game {

void SpiderRunAway::fields(Fields& f) {
    f("spiderAnim", spiderAnim);
    f("spiderAnim2", spiderAnim2);
    f("playerSound", playerSound);
}

void SpiderRunAway::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    spiderAnim->get<DestroySpider>().destroy();
    playClip(*spiderAnim, "SpiderWalk2");
    playClip(*spiderAnim2, clips::kWalk);
    destroy(gameObject());
}

}  // namespace velmora::game
