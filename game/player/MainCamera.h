#pragma once
// Orbits a target with a swipe on the right half of the screen.

#include "engine/engine.h"

namespace velmora::game {

class MainCamera : public Component {
  public:
    Ref<Transform> target;
    float distance = 0;
    float rotateSpeed = 100;
    float zoomDampening = 5;
    float currentDistance = 1;
    float desiredDistance = 0;
    float xDeg = 0;
    float yDeg = 0;
    Quat currentRotation{1, 0, 0, 0};
    Quat desiredRotation{1, 0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 position{0, 0, 0};

    void fields(Fields& f) override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;

  private:
    void Init();
};

}  // namespace velmora::game
