/*
 * Limits the head's pitch on each update while taking its yaw from the body.
 */
#include "game/player/PitchStop.h"

namespace velmora::game {

namespace {
bool between(float value, float low, float high) {
    return value > low && value < high;
}
}  // namespace

void PitchStop::fields(Fields& f) {
    f("player", player);
    f("playerHead", playerHead);
    f("y", y);
    f("z", z);
}

void PitchStop::update() {
    const Vec3 body = player->localEulerAngles();
    y = body.y;
    z = body.z;
    // Looking up counts down from 360, so a pitch of 300 becomes 320, while 50 passes this test
    // and becomes 30 in the next.
    if (between(playerHead->localEulerAngles().x, 80, 320)) playerHead->setEulerAngles({320, y, 0});
    if (between(playerHead->localEulerAngles().x, 30, 80)) playerHead->setEulerAngles({30, y, 0});
}

}  // namespace velmora::game
