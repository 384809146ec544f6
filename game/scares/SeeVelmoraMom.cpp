/*
 * Each faceGhost() call, direct or by name, turns this object part of the way toward the target
 * and plays the pop-up sound at the target's position.
 */
#include "game/scares/SeeVelmoraMom.h"

namespace velmora::game {

void SeeVelmoraMom::fields(Fields& f) {
    f("player", player);
    f("target", target);
    f("speed", speed);
    f("velmoraMomPopUp", velmoraMomPopUp);
}

void SeeVelmoraMom::methods(Methods& m) {
    m("faceGhost", [this] { faceGhost(); });
}

void SeeVelmoraMom::faceGhost() {
    const Vec3 toTarget = target->position() - transform().position();
    const Quat facing = lookRotation(toTarget);
    // The last argument is the share of the remaining turn: 0.02 seconds at speed 5 covers a tenth
    // of it.
    transform().setRotation(slerp(transform().rotation(), facing, time().deltaTime() * speed));
    audio().playClipAtPoint(velmoraMomPopUp, target->position());
}

}  // namespace velmora::game
