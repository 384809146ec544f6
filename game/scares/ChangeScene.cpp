/*
 * When a collider tagged TheEnd enters, shows the congratulation and switches off stopGirl and
 * touchArea; a repeated entry sets the same states again.
 */
#include "game/scares/ChangeScene.h"

#include "engine/physics.h"

namespace velmora::game {

void ChangeScene::fields(Fields& f) {
    f("congratText", congratText);
    f("stopMovement", stopMovement);
    f("stopGirl", stopGirl);
    f("touchArea", touchArea);
}

void ChangeScene::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("TheEnd")) return;
    congratText->setActive(true);
    stopGirl->setActive(false);
    touchArea->setActive(false);
}

}  // namespace velmora::game
