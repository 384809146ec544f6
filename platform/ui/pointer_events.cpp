/*
 * Finds the object that should receive a pointer event and delivers it there. pointerTarget climbs
 * from the object hit to the nearest one with an active, enabled handler; sendPointerEvent calls
 * the matching routine on the live handlers of one object and goes no further up.
 */
#include "platform/ui/pointer_events.h"

namespace velmora {

namespace {
// PointerHandler is not itself a Component, hence the cast across; a handler that is no component
// counts as not live.
bool liveHandler(PointerHandler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component && component->isActiveAndEnabled();
}

bool hasLiveHandler(const GameObject& object) {
    for (PointerHandler* handler : object.findAll<PointerHandler>()) {
        if (liveHandler(handler)) return true;
    }
    return false;
}

const char* routineName(PointerEvent kind) {
    switch (kind) {
        case PointerEvent::Down:
            return "onPointerDown";
        case PointerEvent::Drag:
            return "onDrag";
        case PointerEvent::Up:
            return "onPointerUp";
        case PointerEvent::Click:
            return "onPointerClick";
    }
    return "pointer event";
}
}  // namespace

GameObject* pointerTarget(GameObject* hit) {
    // A null hit skips the loop and gives null.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (hasLiveHandler(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

void sendPointerEvent(GameObject& target, PointerEvent kind, const PointerEventData& data) {
    for (PointerHandler* handler : target.findAll<PointerHandler>()) {
        // Asked just before each call, so a handler that an earlier one has disabled during this
        // event is passed over.
        if (!liveHandler(handler)) continue;
        auto& component = dynamic_cast<Component&>(*handler);
        target.engine().dispatch(component, routineName(kind), [&] {
            switch (kind) {
                case PointerEvent::Down:
                    handler->onPointerDown(data);
                    break;
                case PointerEvent::Drag:
                    handler->onDrag(data);
                    break;
                case PointerEvent::Up:
                    handler->onPointerUp(data);
                    break;
                case PointerEvent::Click:
                    handler->onPointerClick(data);
                    break;
            }
        });
    }
}

}  // namespace velmora
