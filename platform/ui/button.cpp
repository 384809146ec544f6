/*
 * Keeps the set of pointers pressing a button, picks its tint from that and fires the click
 * bindings.
 */
#include <algorithm>

#include "engine/ui.h"

namespace velmora {

void Button::fields(Fields& f) {
    f("interactable", interactable);
    f("pressedTint", pressedTint);
    f("disabledTint", disabledTint);
    f("onClick", onClick_.bindings);
}

Color Button::tint() const {
    if (!interactable) return disabledTint;
    return pressedBy_.empty() ? Color{} : pressedTint;
}

void Button::onPointerDown(const PointerEventData& e) {
    if (interactable) pressedBy_.push_back(e.pointerId);
}

// Does not ask for interactable, so a button disabled during a press still forgets the pointer.
void Button::onPointerUp(const PointerEventData& e) {
    std::erase(pressedBy_, e.pointerId);
}

void Button::onPointerClick(const PointerEventData&) {
    if (interactable) onClick_.invoke();
}

}  // namespace velmora
