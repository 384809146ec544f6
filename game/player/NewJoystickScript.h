#pragma once
// The on-screen movement stick: the pointer's place on the background gives a direction
// of length at most 1, and the knob follows it.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class NewJoystickScript : public Component, public PointerHandler {
  public:
    Ref<Image> bgImage;
    Ref<Image> joystickImage;
    float offset = 0;

    Vec2 inputDir() const { return inputDir_; }

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void resetJoystick();

  private:
    void follow(Vec2 screenPoint);
    void placeKnob(Vec2 position);
    Vec2 inputDir_{0, 0};
    bool offsetReported_ = false;
};

}  // namespace velmora::game
