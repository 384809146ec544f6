/*
 * Pulls the object's x and z back within the world's borders on each update and leaves its height
 * alone.
 */
#include "game/player/PlayerClampToWorld.h"

#include <algorithm>

namespace velmora::game {

void PlayerClampToWorld::fields(Fields& f) {
    f("worldsizeMinX", worldsizeMinX);
    f("worldsizeMaxX", worldsizeMaxX);
    f("worldsizeMinZ", worldsizeMinZ);
    f("worldsizeMaxZ", worldsizeMaxZ);
    f("edgeOfWorldBuffer", edgeOfWorldBuffer);
}

void PlayerClampToWorld::start() {
    myTransform = transform();
}

void PlayerClampToWorld::update() {
    Vec3 p = myTransform->position();
    // The defaults allow 10 to 502. The buffer must stay under half the world's width, as
    // std::clamp needs low <= high.
    p.x = std::clamp(p.x, worldsizeMinX + edgeOfWorldBuffer, worldsizeMaxX - edgeOfWorldBuffer);
    p.z = std::clamp(p.z, worldsizeMinZ + edgeOfWorldBuffer, worldsizeMaxZ - edgeOfWorldBuffer);
    myTransform->setPosition(p);
}

}  // namespace velmora::game
