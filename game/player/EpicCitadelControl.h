#pragma once
// Two-finger control without on-screen widgets: a thumb in the lower-left corner is a
// stick, a second finger dragged elsewhere turns the body and tilts the camera, and a
// short tap with it walks the body to the tapped ground.

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace velmora::game {

class EpicCitadelControl : public Component {
  public:
    static constexpr int kNoFinger = -1;
    static constexpr std::uint32_t kGroundLayerMask = 256;

    bool kJoystikEnabled = true;
    float kJoystickSpeed = 0.5f;
    bool kInverse = false;
    float kMovementSpeed = 10;

    // Taken on start.
    Ref<Transform> ownTransform;
    Ref<Transform> cameraTransform;
    Ref<CharacterController> characterController;
    Ref<Camera> _camera;

    // Working state.
    int leftFingerId = kNoFinger;
    int rightFingerId = kNoFinger;
    Vec2 leftFingerStartPoint{0, 0};
    Vec2 leftFingerCurrentPoint{0, 0};
    Vec2 rightFingerStartPoint{0, 0};
    Vec2 rightFingerCurrentPoint{0, 0};
    Vec2 rightFingerLastPoint{0, 0};
    bool isRotating = false;
    bool isMovingToTarget = false;
    Vec3 targetPoint{0, 0, 0};
    ScreenRect joystickRect;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void OnTouchBegan(int fingerId, Vec2 position);
    void OnTouchMoved(int fingerId, Vec2 position);
    void OnTouchEnded(int fingerId);
    void MoveFromJoystick();
    void MoveToTarget();
    void SetTarget(Vec2 screenPosition);
    void Rotate();

  private:
    void readTouches();
};

}  // namespace velmora::game
