/*
 * The player's entry switches on destroyHolder, plays the sound and sets each cockroach running,
 * then destroys both trigger volumes.
 */
#include "game/scares/KackerlackaTrigger.h"

#include "game/common/apparitions.h"
#include "game/common/scare_steps.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void KackerlackaTrigger::fields(Fields& f) {
    f("kackerlacka1", kackerlacka1);
    f("kackerlacka2", kackerlacka2);
    f("kackerlacka3", kackerlacka3);
    f("kackerlacka4", kackerlacka4);
    f("destroyHolder", destroyHolder);
    f("kackerlackaLjud", kackerlackaLjud);
    f("trigger1", trigger1);
    f("trigger2", trigger2);
}

void KackerlackaTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    destroyHolder->setActive(true);
    playAtPoint(*this, kackerlackaLjud);
    // Each cockroach has a clip of its own; the first clip's name carries no number, unlike the
    // other three.
    playClip(*kackerlacka1, "KackerlackaAnim");
    playClip(*kackerlacka2, "KackerlackaAnim2");
    playClip(*kackerlacka3, "KackerlackaAnim3");
    playClip(*kackerlacka4, "KackerlackaAnim4");
    // Whichever volume is entered first takes the other with it, so the run cannot be started
    // again from the second one.
    destroy(*trigger2);
    destroy(*trigger1);
}

}  // namespace velmora::game
