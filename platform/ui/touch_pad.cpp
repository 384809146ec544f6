/*
 * Turns one finger's drags into two axes, each a speed that counts only in the frame that measured
 * it.
 */
#include "engine/ui.h"

namespace velmora {

void TouchPad::fields(Fields& f) {
    f("dragSpeedForFullAxis", dragSpeedForFullAxis);
    f("invertHorizontal", invertHorizontal);
    f("invertVertical", invertVertical);
}

float TouchPad::axis(std::string_view name) const {
    // The speed belongs to the frame whose drag measured it; a finger held still has none.
    if (speedFrame_ != time().frameCount()) return 0;
    if (name == "Horizontal") return invertHorizontal ? -speed_.x : speed_.x;
    if (name == "Vertical") return invertVertical ? -speed_.y : speed_.y;
    return 0;
}

void TouchPad::onPointerDown(const PointerEventData& e) {
    // The first finger owns the pad until it lifts; others are ignored.
    if (!finger_) finger_ = e.pointerId;
}

void TouchPad::onDrag(const PointerEventData& e) {
    if (finger_ != e.pointerId) return;
    const float dt = time().unscaledDeltaTime();
    std::optional<RectFrame> frame = rectFrameOf(gameObject());
    if (dt <= 0 || dragSpeedForFullAxis <= 0 || !frame) return;
    const Vec2 canvasUnits = e.delta / frame->scale;
    // 20 pixels at scale 2 are 10 units; in 0.02 s that is 500 a second, or 0.5 when
    // dragSpeedForFullAxis is 1000. Nothing caps it at 1.
    speed_ = canvasUnits / dt / dragSpeedForFullAxis;
    speedFrame_ = time().frameCount();
}

void TouchPad::onPointerUp(const PointerEventData& e) {
    if (finger_ != e.pointerId) return;
    finger_.reset();
    speedFrame_ = 0;
}

}  // namespace velmora
