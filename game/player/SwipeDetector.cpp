/*
 * Recognises quick vertical swipes of the first touch and keeps the result in lastSwipe. A touch
 * starts as a candidate, loses that standing if it strays too far sideways, and is judged on time
 * and height when it ends. The result stays readable until the next touch begins, even while no
 * finger is down.
 */
#include "game/player/SwipeDetector.h"

#include <cmath>

#include "engine/input.h"

namespace velmora::game {

void SwipeDetector::fields(Fields& f) {
    f("comfortZone", comfortZone);
    f("minSwipeDist", minSwipeDist);
    f("maxSwipeTime", maxSwipeTime);
    f("startTime", startTime);
    f("startPos", startPos);
    f("couldBeSwipe", couldBeSwipe);
    f("lastSwipe", lastSwipe);
    f("lastSwipeTime", lastSwipeTime);
}

void SwipeDetector::update() {
    if (input().touchCount() == 0) return;
    const Touch& touch = input().touch(0);
    const float now = time().time();
    switch (touch.phase) {
        case TouchPhase::Began:
            // Clears the previous result first, so a touch that turns out not to be a swipe leaves
            // None.
            lastSwipe = SwipeDirection::None;
            lastSwipeTime = 0;
            couldBeSwipe = true;
            startPos = touch.position;
            startTime = now;
            break;
        case TouchPhase::Moved: {
            // Measured from the starting point and not from the last frame, so slow sideways drift
            // counts as well.
            const float stray = std::abs(touch.position.x - startPos.x);
            if (stray > comfortZone) {
                log().debug("Not a swipe. Swipe strayed ", static_cast<int>(stray), "px which is ",
                            static_cast<int>(stray - comfortZone), "px outside the comfort zone.");
                // Final for this touch: moving back into the zone does not restore it.
                couldBeSwipe = false;
            }
            break;
        }
        case TouchPhase::Ended: {
            const float rise = touch.position.y - startPos.y;
            // Both limits are strict. If minSwipeDist were 50, a rise of 60 would be Up and -60
            // Down, while exactly 50 would not count.
            if (couldBeSwipe && now - startTime < maxSwipeTime && std::abs(rise) > minSwipeDist) {
                lastSwipe = rise >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
                lastSwipeTime = now;
                log().debug("Found a swipe!  Direction: ",
                            lastSwipe == SwipeDirection::Up ? "Up" : "Down");
            }
            break;
        }
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

}  // namespace velmora::game
