#pragma once
// Delivering pointer events to the handlers on an object.

#include "engine/ui.h"

namespace velmora {

enum class PointerEvent { Down, Drag, Up, Click };

// The object that takes a press on `hit`: `hit` or its nearest parent that carries a
// live PointerHandler; nullptr when there is none.
GameObject* pointerTarget(GameObject* hit);

// Calls the event on every live handler of `target`, each guarded on its own.
void sendPointerEvent(GameObject& target, PointerEvent kind, const PointerEventData& data);

}  // namespace velmora
