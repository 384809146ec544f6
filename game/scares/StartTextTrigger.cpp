/*
 * Enter and exit both go through chosenText(), so the text shown is the one hidden again. That
 * holds as long as texter keeps its value while the player is inside.
 */
#include "game/scares/StartTextTrigger.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void StartTextTrigger::fields(Fields& f) {
    f("startText", startText);
    f("touchCabinetText", touchCabinetText);
    f("texter", texter);
}

void StartTextTrigger::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) chosenText().setActive(true);
}

void StartTextTrigger::onTriggerExit(Collider& other) {
    if (isPlayer(other)) chosenText().setActive(false);
}

GameObject& StartTextTrigger::chosenText() const {
    return texter ? *startText : *touchCabinetText;
}

}  // namespace velmora::game
