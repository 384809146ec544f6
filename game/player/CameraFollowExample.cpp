/*
 * Reads the look pad each frame, turning the player's body for yaw and the head for pitch, at
 * speeds taken from the saved sensitivity. While playerActive is inactive the pitch speed is zero,
 * but yaw still works.
 */
#include "game/player/CameraFollowExample.h"

#include <algorithm>

namespace velmora::game {

void CameraFollowExample::fields(Fields& f) {
    f("RotateJoystick", RotateJoystick);
    f("PitchSpeed", PitchSpeed);
    f("YawSpeed", YawSpeed);
    f("player", player);
    f("playerHead", playerHead);
    f("rotationx", rotationx);
    f("playerActive", playerActive);
    f("senseHolder", senseHolder);
}

void CameraFollowExample::start() {
    SensData = senseHolder->get<saveSensitivityData>();
    PitchSpeed = SensData->sliderValue * 0.5f;
    YawSpeed = SensData->sliderValue;
}

void CameraFollowExample::update() {
    // Uses the sensitivity of the frame before: the holder is read only below.
    PitchSpeed = playerActive->activeInHierarchy() ? YawSpeed * 0.5f : 0.0f;
    SensData = senseHolder->get<saveSensitivityData>();
    YawSpeed = SensData->sliderValue;
    if (!RotateJoystick) return;

    const float h = RotateJoystick->axis("Horizontal");
    const float v = RotateJoystick->axis("Vertical");
    const float dt = time().deltaTime();
    // With a sensitivity of 10 the pitch speed is 5, so a full push for 0.02 seconds tilts by 0.5
    // degrees and turns by 1.
    rotationx += dt * v * PitchSpeed * 5;
    player->rotate(Vec3{0, dt * h * YawSpeed * 5, 0});
    // Limiting the stored angle keeps pushes past 80 degrees from building up.
    rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
    const float z = playerHead->localEulerAngles().y;
    playerHead->setLocalEulerAngles({-rotationx, 0, z});
}

}  // namespace velmora::game
