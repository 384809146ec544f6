// Canvases and rectangles: where each interface object lies on the screen.

#include "platform/ui/layout.h"

#include <cmath>

#include "engine/app.h"
#include "platform/core/backend_access.h"

namespace velmora {

void Canvas::fields(Fields& f) {
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("scaleWithScreenSize", scaleWithScreenSize);
    f("scaleFactor", scaleFactor);
    f("sortingOrder", sortingOrder);
    f("inSafeArea", inSafeArea);
}

void Canvas::onEnable() {
    ui().attach(*this, backendKey());
}
void Canvas::onDisable() {
    ui().detach(*this, backendKey());
}

// Compares the screen with referenceResolution; matchWidthOrHeight of 0 follows the width, 1 the
// height. A 2000x500 screen against 1000x500 has logs 1 and 0, so a match of 0.5 gives 2^0.5,
// about 1.41.
float Canvas::scale() const {
    if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending in log space keeps a screen twice as wide and half as high at scale 1.
    const float logWidth =
        std::log2(static_cast<float>(app().screenWidth()) / referenceResolution.x);
    const float logHeight =
        std::log2(static_cast<float>(app().screenHeight()) / referenceResolution.y);
    const float blended = logWidth + (logHeight - logWidth) * clamp01(matchWidthOrHeight);
    // A screen side of zero makes the logarithm infinite; falling back to 1 keeps the division in
    // frame() usable.
    return std::isfinite(blended) ? std::exp2(blended) : 1;
}

// The origin is the centre of the usable area and local units are canvas units. A 1920x1080 screen
// at scale 2 without insets gives origin (960, 540) and local corners (-480, -270) and (480, 270).
RectFrame Canvas::frame() const {
    const Vec2 screen{static_cast<float>(app().screenWidth()),
                      static_cast<float>(app().screenHeight())};
    const App::Insets in = inSafeArea ? app().safeAreaInsets() : App::Insets{};
    const Vec2 from{static_cast<float>(in.left), static_cast<float>(in.bottom)};
    const Vec2 to = screen - Vec2{static_cast<float>(in.right), static_cast<float>(in.top)};
    const float s = scale();
    // Insets larger than the screen give an empty frame rather than a negative size.
    const Vec2 size = glm::max(to - from, Vec2{0, 0}) / s;
    return {(from + to) * 0.5f, Vec2{s, s}, -size * 0.5f, size * 0.5f};
}

void UiGroup::fields(Fields& f) {
    f("visible", visible);
}

void UiRect::fields(Fields& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

// The anchors are fractions of the parent and sizeDelta is added to the span between them. In a
// 100x100 parent, anchors (0, 0) and (1, 1) with sizeDelta (-20, -20) give 80x80; equal anchors
// leave sizeDelta alone as the size. The new origin is the pivot, so the object's own scale grows
// it around that point.
RectFrame UiRect::frameWithin(const RectFrame& parent) const {
    const Vec2 parentSize = parent.size();
    const Vec2 lowAnchor = parent.localMin + anchorMin * parentSize;
    const Vec2 highAnchor = parent.localMin + anchorMax * parentSize;
    const Vec2 size = highAnchor - lowAnchor + sizeDelta;
    const Vec2 pivotInParent = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    const Vec3 ownScale = transform().localScale();
    RectFrame frame;
    frame.origin = parent.toScreen(pivotInParent);
    frame.scale = parent.scale * Vec2{ownScale.x, ownScale.y};
    frame.localMin = -pivot * size;
    frame.localMax = (Vec2{1, 1} - pivot) * size;
    return frame;
}

// Without a canvas above there is no parent size to resolve anchors against, so sizeDelta is
// returned.
Vec2 UiRect::size() const {
    if (auto frame = rectFrameOf(gameObject())) return frame->size();
    return sizeDelta;
}

ScreenRect UiRect::localRect() const {
    const Vec2 s = size();
    return {-pivot * s, (Vec2{1, 1} - pivot) * s};
}

RectFrame placedIn(const RectFrame& parent, const UiRect* rect) {
    return rect ? rect->frameWithin(parent) : parent;
}

// Climbs to the nearest canvas, then places each rectangle inside its parent's frame on the way
// back down. A canvas on the object itself wins over its UiRect, and an object under no canvas has
// no frame.
std::optional<RectFrame> rectFrameOf(const GameObject& object) {
    if (const Canvas* canvas = object.find<Canvas>()) return canvas->frame();
    const Transform* parent = object.transform().parent();
    if (!parent) return std::nullopt;
    std::optional<RectFrame> outer = rectFrameOf(parent->gameObject());
    if (!outer) return std::nullopt;
    return placedIn(*outer, object.find<UiRect>());
}

bool screenPointToLocalPointInRectangle(const UiRect& rect, Vec2 screenPoint, Vec2& localPoint) {
    std::optional<RectFrame> frame = rectFrameOf(rect.gameObject());
    // A zero scale cannot be inverted; localPoint is left untouched when the result is false.
    if (!frame || frame->scale.x == 0 || frame->scale.y == 0) return false;
    localPoint = frame->toLocal(screenPoint);
    return true;
}

bool rectangleContainsScreenPoint(const UiRect& rect, Vec2 screenPoint) {
    std::optional<RectFrame> frame = rectFrameOf(rect.gameObject());
    if (!frame) return false;
    const ScreenRect area = frame->screenRect();
    // A negative scale mirrors the rectangle; its corners swap.
    return ScreenRect{glm::min(area.min, area.max), glm::max(area.min, area.max)}.contains(
        screenPoint);
}

}  // namespace velmora
