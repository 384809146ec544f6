#pragma once
// A small player for tests: a body on a floor with head, camera and the movement stick
// and look pad on a canvas laid out one pixel per canvas unit.

#include <functional>
#include <string>

#include "engine/input.h"
#include "game/player/saveSensitivityData.h"
#include "tests/support/test_engine.h"

namespace velmora::game::test {

// The stick's background is 200 x 200 with its centre at (200, 200) on the screen; the
// look pad covers the right half of the screen.
inline constexpr Vec2 kStickCentre{200, 200};
inline constexpr float kStickSize = 200;
inline constexpr Vec2 kPadPoint{960, 360};

inline std::string interfaceYaml() {
    return R"(
  - name: Canvas
    components: [Canvas: {}]
    children:
      - name: Stick
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [200, 200], sizeDelta: [200, 200]}
          - Image: {}
          - NewJoystickScript: {offset: 2}
        children:
          - name: Knob
            components: [UiRect: {sizeDelta: [80, 80]}, Image: {raycastTarget: false}]
      - name: LookPad
        components:
          - UiRect: {anchorMin: [0.5, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - Image: {color: [1, 1, 1, 0]}
          - TouchPad: {}
)";
}

// `bodyY` is the height of the capsule's centre; 1 stands it on the floor. The body's
// PlayerHealth gets `healthFields` ("target: ..., monster: ...").
inline std::string playerYaml(float bodyY = 1, const std::string& healthFields = "") {
    return R"(
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [60, 1, 60]}]
  - name: Senses
    components: [saveSensitivityData: {sliderValue: 150}]
  - name: Player
    tag: Player
    position: [0, )" +
           std::to_string(bodyY) + R"(, 0]
    components:
      - CharacterController: {}
      - PlayerHealth: {)" +
           healthFields + R"(}
      - FPSControllerNEW: {joystick: "@Canvas/Stick", player: "@Player", footstepScriptHolder: "@Player/Head", headBobAnimHolder: "@Player/Head"}
    children:
      - name: Head
        position: [0, 0.7, 0]
        components:
          - Animation: {clip: HeadBobAnimation, clips: [playerHurt, PlayerDie], playAutomatically: false}
          - AudioSource: {playOnAwake: false}
          - Footsteps: {footstepConcrete: [player_step_concrete1, player_step_concrete2], headBob: "@Player/Head"}
        children:
          - name: Main Camera
            tag: MainCamera
            components:
              - Camera: {}
              - CameraFollowExample: {RotateJoystick: "@Canvas/LookPad", player: "@Player", playerHead: "@Player/Head/Main Camera", playerActive: "@Canvas/Stick", senseHolder: "@Senses"}
)";
}

// Presses the stick in its centre for a frame, then drags it `pixels` away (the drag
// takes effect in the next frame).
inline void holdStick(testing::TestEngine& t, Vec2 pixels) {
    t.engine().input().pointerDown(0, kStickCentre);
    t.step();
    t.engine().input().pointerMove(0, kStickCentre + pixels);
}

// Steps frames until `done` holds (at most `limit` seconds) and returns the seconds it took.
inline float secondsUntil(testing::TestEngine& t, const std::function<bool()>& done,
                          float limit = 60, float dt = 1.0f / 60.0f) {
    float passed = 0;
    while (!done() && passed < limit) {
        t.step(1, dt);
        passed += dt;
    }
    return passed;
}

}  // namespace velmora::game::test
