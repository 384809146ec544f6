#pragma once
// Logs vertical swipes of the first finger, for trying out touch screens.

#include "engine/engine.h"

namespace velmora::game {

enum class SwipeDirection { None = 0, Up = 1, Down = 2 };

class SwipeDetector : public Component {
  public:
    float comfortZone = 70;
    float minSwipeDist = 14;
    float maxSwipeTime = 0.5f;
    float startTime = 0;
    Vec2 startPos{0, 0};
    bool couldBeSwipe = false;
    SwipeDirection lastSwipe = SwipeDirection::None;
    float lastSwipeTime = 0;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
