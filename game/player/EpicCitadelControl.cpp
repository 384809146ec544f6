/*
 * Turns raw touches into walking and looking. Each update first feeds the frame's touches through
 * the began, moved and ended handlers, which assign up to two fingers to roles and record their
 * points; the movement methods then act on that state. The left finger drives the body directly,
 * while the right finger either rotates the view or, if it lifts without having dragged, sets a
 * ground target that later updates walk towards. Start must have run first, because the movement
 * methods use the references it collects.
 */
#include "game/player/EpicCitadelControl.h"

#include "engine/app.h"
#include "engine/input.h"

namespace velmora::game {

namespace {
constexpr float kJoystickMargin = 0.02f;
constexpr float kJoystickSize = 0.2f;
// Measured from where the finger came down, in the units of the touch positions. A distance of
// exactly 2 still counts as a tap.
constexpr float kTapSlop = 2;
constexpr float kFullDeflection = 10;
// Shorter vectors are treated as zero, since normalizing a zero vector would divide by zero.
constexpr float kNoDirection = 0.00001f;
constexpr float kArrivalDistance = 0.1f;
}  // namespace

void EpicCitadelControl::fields(Fields& f) {
    f("kJoystikEnabled", kJoystikEnabled);
    f("kJoystickSpeed", kJoystickSpeed);
    f("kInverse", kInverse);
    f("kMovementSpeed", kMovementSpeed);
    f("ownTransform", ownTransform);
    f("cameraTransform", cameraTransform);
    f("characterController", characterController);
    f("_camera", _camera);
    f("leftFingerId", leftFingerId);
    f("rightFingerId", rightFingerId);
    f("leftFingerStartPoint", leftFingerStartPoint);
    f("leftFingerCurrentPoint", leftFingerCurrentPoint);
    f("rightFingerStartPoint", rightFingerStartPoint);
    f("rightFingerCurrentPoint", rightFingerCurrentPoint);
    f("rightFingerLastPoint", rightFingerLastPoint);
    f("isRotating", isRotating);
    f("isMovingToTarget", isMovingToTarget);
    f("targetPoint", targetPoint);
}

void EpicCitadelControl::start() {
    const Vec2 screen{static_cast<float>(app().screenWidth()),
                      static_cast<float>(app().screenHeight())};
    // Margin and size are fractions of each screen axis, so the stick area has the proportions of
    // the screen: at 1000 by 500 it runs from (20, 10) to (220, 110).
    joystickRect.min = screen * kJoystickMargin;
    joystickRect.max = joystickRect.min + screen * kJoystickSize;
    ownTransform = transform();
    _camera = camera::main(scene());
    cameraTransform = _camera->transform();
    characterController = gameObject().get<CharacterController>();
}

void EpicCitadelControl::update() {
    // Touches come first so that the movement below uses this frame's finger state. A held stick
    // takes precedence over a walk to a target, while turning is independent and can happen during
    // either.
    readTouches();
    if (leftFingerId != kNoFinger) {
        MoveFromJoystick();
    } else if (isMovingToTarget) {
        MoveToTarget();
    }
    if (rightFingerId != kNoFinger && isRotating) Rotate();
}

// The engine already hands the mouse over as finger 0, so one path serves the editor too.
void EpicCitadelControl::readTouches() {
    for (const Touch& touch : input().touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                OnTouchBegan(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                OnTouchMoved(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                OnTouchEnded(touch.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void EpicCitadelControl::OnTouchBegan(int fingerId, Vec2 position) {
    // The stick role needs a start inside the rectangle. A touch that fails this, even one inside
    // it while the stick is already held, may take the right role instead; with both roles taken
    // it is ignored.
    if (leftFingerId == kNoFinger && kJoystikEnabled && joystickRect.contains(position)) {
        leftFingerId = fingerId;
        leftFingerStartPoint = position;
        leftFingerCurrentPoint = position;
    } else if (rightFingerId == kNoFinger) {
        rightFingerId = fingerId;
        rightFingerStartPoint = position;
        rightFingerCurrentPoint = position;
        rightFingerLastPoint = position;
        isRotating = false;
    }
}

void EpicCitadelControl::OnTouchMoved(int fingerId, Vec2 position) {
    if (fingerId == leftFingerId) {
        leftFingerCurrentPoint = position;
    } else if (fingerId == rightFingerId) {
        rightFingerCurrentPoint = position;
        // Once set, this stays set until a new right finger comes down, so dragging back to the
        // starting point does not turn the gesture into a tap.
        if (glm::distance(position, rightFingerStartPoint) > kTapSlop) isRotating = true;
    }
}

void EpicCitadelControl::OnTouchEnded(int fingerId) {
    if (fingerId == leftFingerId) {
        leftFingerId = kNoFinger;
    } else if (fingerId == rightFingerId) {
        rightFingerId = kNoFinger;
        // The start point is used, so slight drift within the slop does not shift the chosen
        // ground.
        if (!isRotating) SetTarget(rightFingerStartPoint);
    }
}

void EpicCitadelControl::MoveFromJoystick() {
    // Holding the stick cancels a walk to a target, even with no deflection. A tap made meanwhile
    // is dropped too, because the touches were read earlier in the same update.
    isMovingToTarget = false;
    Vec2 deflection = leftFingerCurrentPoint - leftFingerStartPoint;
    // The length is capped but the direction kept: a drag of (30, 40) has length 50 and becomes
    // (6, 8), which at the default speed of 0.5 gives (3, 4), a speed of 5.
    if (glm::length(deflection) > kFullDeflection) {
        deflection = glm::normalize(deflection) * kFullDeflection;
    }
    const Vec3 local{deflection.x, 0, deflection.y};
    characterController->simpleMove(ownTransform->rotation() * local * kJoystickSpeed);
}

void EpicCitadelControl::SetTarget(Vec2 screenPosition) {
    RaycastHit hit;
    // The mask 256 has only bit 8 set, so the ray considers that single layer. A miss returns
    // early and leaves an earlier target and its walk as they were.
    if (!physics().raycast(_camera->screenPointToRay(screenPosition), hit, Physics::kInfinity,
                           kGroundLayerMask)) {
        return;
    }
    targetPoint = hit.point;
    isMovingToTarget = true;
}

void EpicCitadelControl::MoveToTarget() {
    const Vec3 toTarget = targetPoint - ownTransform->position();
    const Vec3 heading =
        glm::length(toTarget) > kNoDirection ? glm::normalize(toTarget) : Vec3{0, 0, 0};
    characterController->simpleMove(heading * kMovementSpeed);
    // Arrival ignores height, because the body's position need not lie at the level of the ground
    // point. The distance was taken before this frame's move, so the stop takes effect from the
    // next update.
    if (glm::length(Vec2{toTarget.x, toTarget.z}) < kArrivalDistance) isMovingToTarget = false;
}

// The turn is read from the rays under the finger, so a drag turns the view by the angle
// the finger swept across it, whatever the field of view.
void EpicCitadelControl::Rotate() {
    const Vec3 from = _camera->screenPointToRay(rightFingerLastPoint).direction;
    const Vec3 to = _camera->screenPointToRay(rightFingerCurrentPoint).direction;
    const float yaw = eulerAngles(fromToRotation(from, to)).y;
    ownTransform->setRotation(ownTransform->rotation() *
                              angleAxis(kInverse ? yaw : -yaw, axis::up));
    // Tilt is measured in the camera's own axes, where x is the sideways axis whichever way the
    // body faces.
    const Vec3 localFrom = cameraTransform->inverseTransformDirection(from);
    const Vec3 localTo = cameraTransform->inverseTransformDirection(to);
    const float pitch = eulerAngles(fromToRotation(localFrom, localTo)).x;
    cameraTransform->setLocalRotation(angleAxis(kInverse ? pitch : -pitch, axis::right) *
                                      cameraTransform->localRotation());
    // Moving the last point up makes each call turn by the new part of the drag only; otherwise
    // the whole drag would be applied again every frame.
    rightFingerLastPoint = rightFingerCurrentPoint;
}

}  // namespace velmora::game
