/*
 * Moves the character with a velocity kept between physics steps: input rebuilds it on the ground,
 * and in the air only gravity changes it.
 */
#include "game/player/PlayerController.h"

#include "engine/input.h"
#include "engine/physics.h"

namespace velmora::game {

void PlayerController::fields(Fields& f) {
    f("speed", speed);
    f("jumpSpeed", jumpSpeed);
    f("gravity", gravity);
    f("moveDir", moveDir);
    f("grounded", grounded);
}

void PlayerController::fixedUpdate() {
    const float dt = time().deltaTime();
    if (grounded) {
        const Vec3 axes{input().getAxis("Horizontal"), 0, input().getAxis("Vertical")};
        moveDir = euler(0, transform().localEulerAngles().y, 0) * axes * speed;
        if (input().getButton("Jump")) moveDir.y = jumpSpeed;
    }
    // Gravity also applies on the ground, pressing the character down so that move() can report
    // contact below for the next step.
    moveDir.y -= gravity * dt;
    const int touched = gameObject().get<CharacterController>().move(moveDir * dt);
    grounded = (touched & collision_flags::kBelow) != 0;
}

}  // namespace velmora::game
