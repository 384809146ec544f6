/*
 * Turns pointer positions on the background image into a direction and a matching knob position.
 * Pointer down and drag share follow(), which stores the direction before it moves the knob;
 * pointer up goes through resetJoystick(), which zeroes both. start() has to run first, because it
 * fetches the two images the rest relies on.
 */
#include "game/player/NewJoystickScript.h"

namespace velmora::game {

void NewJoystickScript::fields(Fields& f) {
    f("bgImage", bgImage);
    f("joystickImage", joystickImage);
    f("offset", offset);
}

void NewJoystickScript::methods(Methods& m) {
    m("resetJoystick", [this] { resetJoystick(); });
}

void NewJoystickScript::start() {
    bgImage = gameObject().get<Image>();
    // The knob is taken by index, so it must stay the first child of this object.
    joystickImage = transform().child(0).gameObject().get<Image>();
    inputDir_ = {0, 0};
}

void NewJoystickScript::onPointerDown(const PointerEventData& e) {
    follow(e.position);
}

void NewJoystickScript::onDrag(const PointerEventData& e) {
    follow(e.position);
}

void NewJoystickScript::onPointerUp(const PointerEventData&) {
    resetJoystick();
}

void NewJoystickScript::resetJoystick() {
    inputDir_ = {0, 0};
    placeKnob({0, 0});
}

void NewJoystickScript::follow(Vec2 screenPoint) {
    const UiRect& background = bgImage->gameObject().get<UiRect>();
    Vec2 local;
    // A failed conversion returns with the last direction and knob position still in force.
    if (!screenPointToLocalPointInRectangle(background, screenPoint, local)) return;
    const Vec2 size = background.size();
    // A background without area gives no direction to measure.
    if (size.x <= 0 || size.y <= 0) return;
    inputDir_ = local / size;
    // Shorter vectors keep their length, so a half tilt stays a half tilt.
    if (glm::length(inputDir_) > 1) inputDir_ = glm::normalize(inputDir_);
    if (offset == 0) {
        if (!offsetReported_)
            log().warning(transform().path(), ": the stick's offset is 0; the knob stays put");
        offsetReported_ = true;
        return;
    }
    // With a size of 200, an offset of 4 and a direction of 0.5, the knob sits at 200 / 4 * 0.5 =
    // 25 on that axis.
    placeKnob(size / offset * inputDir_);
}

void NewJoystickScript::placeKnob(Vec2 position) {
    joystickImage->gameObject().get<UiRect>().anchoredPosition = position;
}

}  // namespace velmora::game
