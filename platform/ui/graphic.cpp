// Images and texts, and the alpha cross-fades they share.

#include "engine/ui.h"

namespace velmora {

namespace {
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void Graphic::fields(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
    f("alpha", alpha_);
}

void Graphic::setAlpha(float alpha) {
    stopSequence(fade_);
    fade_ = 0;
    alpha_ = alpha;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        setAlpha(alpha);
        return;
    }
    stopSequence(fade_);
    fade_ = startSequence(fade(alpha_, alpha, duration, ignoreTimeScale));
}

Sequence Graphic::fade(float from, float to, float duration, bool ignoreTimeScale) {
    // Its first step runs in the frame that starts it, with that frame's time, so the
    // target is reached once `duration` seconds of frames have gone by.
    float elapsed = 0;
    while (true) {
        elapsed += ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
        if (elapsed >= duration) break;
        alpha_ = from + (to - from) * (elapsed / duration);
        co_await nextFrame();
    }
    alpha_ = to;
    fade_ = 0;
}

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= alpha_;
    if (const Button* button = gameObject().find<Button>()) c = times(c, button->tint());
    return c;
}

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("texture", texture);
}

void Image::draw(const RectFrame& frame, UiPainter& painter) const {
    painter.image(frame.screenRect(), drawColor(), texture.shared());
}

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
}

void Text::draw(const RectFrame& frame, UiPainter& painter) const {
    if (text.empty()) return;
    painter.text(frame.screenRect(), text, static_cast<float>(fontSize) * frame.scale.y,
                 drawColor(), alignment);
}

}  // namespace velmora
