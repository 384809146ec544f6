/*
 * Acts as a pointer on its own object, driven by the horizontal and vertical axes: Down when they
 * leave zero, Drag when the position changes, Up when they return to zero. It is attached to the
 * interface service while enabled, and feed keeps the press and last positions between calls to
 * fill in each event.
 */
#include "engine/input.h"
#include "engine/ui.h"
#include "platform/core/backend_access.h"
#include "platform/ui/pointer_events.h"

namespace velmora {

void KeyboardStick::fields(Fields& f) {
    f("reach", reach);
}

void KeyboardStick::onEnable() {
    ui().attach(*this, backendKey());
}

void KeyboardStick::onDisable() {
    ui().detach(*this, backendKey());
    held_ = false;
}

void KeyboardStick::feed(BackendKey) {
    const Vec2 keys{input().getAxisRaw("Horizontal"), input().getAxisRaw("Vertical")};
    std::optional<RectFrame> frame = rectFrameOf(gameObject());
    if (!frame) return;
    PointerEventData e;
    e.pointerId = PointerEventData::kKeyboardPointer;
    if (keys == Vec2{0, 0}) {
        if (!held_) return;
        held_ = false;
        e.position = last_;
        e.pressPosition = pressedAt_;
        sendPointerEvent(gameObject(), PointerEvent::Up, e);
        return;
    }
    // Normalised so that two keys push no farther than one in a square rectangle; zero, which has
    // no direction, has already returned above.
    const Vec2 push = glm::normalize(keys) * frame->size() * reach;
    e.position = frame->toScreen(push);
    if (!held_) {
        held_ = true;
        pressedAt_ = e.position;
        e.pressPosition = e.position;
        sendPointerEvent(gameObject(), PointerEvent::Down, e);
    } else if (e.position != last_) {
        e.delta = e.position - last_;
        e.pressPosition = pressedAt_;
        sendPointerEvent(gameObject(), PointerEvent::Drag, e);
    }
    last_ = e.position;
}

}  // namespace velmora
