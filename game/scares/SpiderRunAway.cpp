#include "game/scares/SpiderRunAway.h"

#include "game/scares/DestroySpider.h"
#include "game/scares/apparitions.h"
#include "game/scares/scareSteps.h"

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
    playClip(*spiderAnim2, "walk");
    destroy(gameObject());
}

}  // namespace velmora::game
