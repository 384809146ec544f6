/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and the handle.
 * Changes by code or by dragging end in setValueWithoutNotify; setValue adds the callback.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui.h"

namespace velmora {

void Slider::fields(Fields& f) {
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("value", value_);
    f("interactable", interactable);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("onValueChanged", onValueChanged_.bindings);
}

void Slider::onEnable() {
    // fields() binds value_ directly, so it is constrained and shown here, without a callback.
    setValueWithoutNotify(value_);
}

float Slider::constrained(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // NaN from a broken caller lands on the low end rather than spreading.
    value = std::isnan(value) ? low : std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    // Compares constrained values: at a maximum of 1, setting 5 changes nothing and calls nobody.
    if (value_ != before) onValueChanged_.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrained(value);
    placeVisuals();
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Works for a reversed range too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float fraction) {
    setValue(minValue + (maxValue - minValue) * clamp01(fraction));
}

void Slider::dragTo(Vec2 screenPoint) {
    if (!interactable) return;
    const GameObject* area = &gameObject();
    if (UiRect* handle = handleRect.get(); handle && handle->transform().parent()) {
        area = &handle->transform().parent()->gameObject();
    }
    std::optional<RectFrame> frame = rectFrameOf(*area);
    if (!frame || frame->size().x <= 0) return;
    const Vec2 local = frame->toLocal(screenPoint);
    // With a left edge of -50 and a width of 200, local x 0 gives 0.25.
    setNormalizedValue((local.x - frame->localMin.x) / frame->size().x);
}

void Slider::placeVisuals() {
    const float fraction = normalizedValue();
    if (UiRect* fill = fillRect.get()) fill->anchorMax.x = fraction;
    // Both anchors move together, so the handle shifts without stretching.
    if (UiRect* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace velmora
