/*
 * Moves the character from the stick every frame until the player dies or OnEndGame disables the
 * component. The update takes a level unit direction from the stick, scales it by the speed band
 * the stick falls in, adds velocity and gravity, and passes the sum to the character controller.
 * Choosing a band also drives Footsteps and the head-bob clip, so bandMotion has side effects
 * besides its result and should run once per frame.
 */
#include "game/player/FPSControllerNEW.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/audio.h"
#include "game/common/names.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerHealth.h"

namespace velmora::game {

void FPSControllerNEW::fields(Fields& f) {
    f("joystick", joystick);
    f("player", player);
    f("forwardSpeed", forwardSpeed);
    f("backwardSpeed", backwardSpeed);
    f("sidestepSpeed", sidestepSpeed);
    f("inAirMultiplier", inAirMultiplier);
    f("velocity", velocity);
    f("footstepScriptHolder", footstepScriptHolder);
    f("headBobAnimHolder", headBobAnimHolder);
}

void FPSControllerNEW::methods(Methods& m) {
    m("OnEndGame", [this] { OnEndGame(); });
}

void FPSControllerNEW::start() {
    thisTransform = transform();
    character = gameObject().get<CharacterController>();
    // Without an object of this name the body stays where the scene placed it.
    if (Ref<GameObject> spawn = scene().find("PlayerSpawn")) {
        thisTransform->setPosition(spawn->transform().position());
    }
}

void FPSControllerNEW::OnEndGame() {
    setEnabled(false);
}

void FPSControllerNEW::update() {
    if (player->get<PlayerHealth>().playerIsDead) return;
    const Vec2 stick = joystick->inputDir();
    const Vec3 direction = stickDirection(stick);
    keepUpright();
    Vec3 motion = bandMotion(stick, direction);
    // Only the horizontal parts are damped; gravity and velocity are added afterwards at full
    // strength.
    if (!character->isGrounded()) {
        motion.x *= inAirMultiplier;
        motion.z *= inAirMultiplier;
    }
    // Gravity is a speed here, not an acceleration: the fall never gathers pace.
    character->move(time().deltaTime() * (motion + velocity + physics().gravity()));
    if (character->isGrounded()) velocity = {0, 0, 0};
}

Vec3 FPSControllerNEW::stickDirection(Vec2 stick) const {
    Vec3 d = thisTransform->transformDirection({stick.x, 0, stick.y});
    // Dropping the height keeps walking level even if the body is tilted, and dividing by the
    // remaining length restores a unit vector. A centred stick gives zero instead of a division by
    // zero.
    d.y = 0;
    const float length = glm::length(d);
    return length > 0.00001f ? d / length : Vec3{0, 0, 0};
}

void FPSControllerNEW::keepUpright() {
    thisTransform->setEulerAngles({0, thisTransform->eulerAngles().y, 0});
}

Vec3 FPSControllerNEW::bandMotion(Vec2 stick, Vec3 direction) {
    const float x = std::abs(stick.x);
    const float y = stick.y;
    const float push = std::abs(y);
    Footsteps& footsteps = footstepScriptHolder->get<Footsteps>();
    // A centred stick lands here, with both values 0 and a zero direction, so the bob and step
    // sound stop and the body stands still.
    if (push == x) {
        footsteps.stopwalk();
        return direction;
    }
    footsteps.walk();
    if (push < x) {
        setBobSpeed(0.6f);
        // The direction has length 1, so the stick's travel has to be multiplied back in: x of 0.5
        // gives half the sidestep speed.
        return direction * x * sidestepSpeed;
    }
    // A slight pull back still walks at the forward factor, and exactly -0.3 falls in
    // no band at all.
    if (y > -0.3f && y < 0.4f) {
        setBobSpeed(0.6f);
        return direction * push * forwardSpeed;
    }
    if (y >= 0.4f && y < 0.8f) {
        setBand(0.7f, 0.7f);
        return direction * push * forwardSpeed;
    }
    if (y >= 0.8f && y < 1.5f) {
        setBand(1, 1);
        return direction * push * forwardSpeed;
    }
    if (y > -1.5f && y < -0.3f) {
        setBand(0.6f, 0.6f);
        // With the default speeds a full pull of -1 moves at 1, against 4 for a full push forward.
        return direction * push * backwardSpeed;
    }
    return direction;
}

void FPSControllerNEW::setBand(float footstepPitch, float bobSpeed) {
    // Bands that call setBobSpeed alone leave this pitch as the last setBand call left it.
    footstepScriptHolder->get<AudioSource>().setPitch(footstepPitch);
    setBobSpeed(bobSpeed);
}

void FPSControllerNEW::setBobSpeed(float bobSpeed) {
    headBobAnimHolder->get<Animation>()[clips::kHeadBobAnimation].speed = bobSpeed;
}

}  // namespace velmora::game
