/*
 * Switches the notice on when a collider tagged Gate enters and off when one leaves, so it belongs
 * on whatever meets the gate, not on the gate.
 */
#include "game/world/GateIsClosedText.h"

#include "engine/physics.h"

namespace velmora::game {

void GateIsClosedText::fields(Fields& f) {
    f("gateIsLockedText", gateIsLockedText);
}

void GateIsClosedText::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Gate")) gateIsLockedText->setActive(true);
}

void GateIsClosedText::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Gate")) gateIsLockedText->setActive(false);
}

}  // namespace velmora::game
