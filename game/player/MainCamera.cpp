/*
 * Turns the camera and its target together as a finger drags on the right half of the screen.
 * Drags add to two angles, the camera eases towards the rotation they describe, and the target
 * receives the same rotation before the camera is placed at currentDistance from it.
 */
#include "game/player/MainCamera.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/input.h"

namespace velmora::game {

void MainCamera::fields(Fields& f) {
    f("target", target);
    f("distance", distance);
    f("rotateSpeed", rotateSpeed);
    f("zoomDampening", zoomDampening);
    f("currentDistance", currentDistance);
    f("desiredDistance", desiredDistance);
    f("xDeg", xDeg);
    f("yDeg", yDeg);
    f("position", position);
}

void MainCamera::onEnable() {
    Init();
}

void MainCamera::start() {
    Init();
}

void MainCamera::Init() {
    // lateUpdate reads currentDistance, so a changed distance shows only after Init runs again.
    currentDistance = desiredDistance = distance;
    position = transform().position();
    rotation = currentRotation = desiredRotation = transform().rotation();
    xDeg = angle(axis::right, transform().right());
    yDeg = angle(axis::up, transform().up());
}

void MainCamera::lateUpdate() {
    const int touches = input().touchCount();
    for (int i = 0; i < touches; ++i) {
        // Every pass reads the first finger, so two fingers turn twice as fast.
        const Touch& first = input().touch(0);
        if (first.position.x <= static_cast<float>(app().screenWidth() / 2)) continue;
        const float dt = time().deltaTime();
        xDeg += first.deltaPosition.x * rotateSpeed * dt;
        // The limit is applied to the stored angle, so dragging past 45 degrees builds up no
        // excess to undo.
        yDeg = std::clamp(yDeg - first.deltaPosition.y * rotateSpeed * dt, -45.0f, 45.0f);
        desiredRotation = euler(yDeg, xDeg, 0);
        currentRotation = transform().rotation();
        // Covers only a fraction of the remaining turn per pass, and only while a finger
        // qualifies, so easing stops when it lifts.
        target->setRotation(slerp(transform().rotation(), desiredRotation, dt * zoomDampening));
        transform().setRotation(target->rotation());
        position = target->position() - (rotation * axis::forward) * currentDistance;
        transform().setPosition(position);
    }
}

}  // namespace velmora::game
