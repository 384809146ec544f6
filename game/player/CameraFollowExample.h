#pragma once
// Looking around: the look pad turns the body about the vertical and tilts the head.

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/player/saveSensitivityData.h"

namespace velmora::game {

class CameraFollowExample : public Component {
  public:
    static constexpr float kPitchLimit = 80;

    Ref<TouchPad> RotateJoystick;
    float PitchSpeed = 10;
    float YawSpeed = 10;
    Ref<Transform> player;
    Ref<Transform> playerHead;
    float rotationx = 0;
    Ref<GameObject> playerActive;
    Ref<GameObject> senseHolder;
    Ref<saveSensitivityData> SensData;

    void fields(Fields& f) override;
    void start() override;
    void update() override;
};

}  // namespace velmora::game
