#pragma once
// Walks the player's body with the on-screen stick, in speed bands that also set the
// head bob and the footsteps.

#include "engine/engine.h"
#include "engine/physics.h"
#include "game/player/NewJoystickScript.h"

namespace velmora::game {

class FPSControllerNEW : public Component {
  public:
    Ref<NewJoystickScript> joystick;
    Ref<GameObject> player;
    float forwardSpeed = 4;
    float backwardSpeed = 1;
    float sidestepSpeed = 1;
    float inAirMultiplier = 0.25f;
    Vec3 velocity{0, 0, 0};
    Ref<GameObject> footstepScriptHolder;
    Ref<GameObject> headBobAnimHolder;
    Ref<Transform> thisTransform;
    Ref<CharacterController> character;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void OnEndGame();

  private:
    Vec3 stickDirection(Vec2 stick) const;
    void keepUpright();
    Vec3 bandMotion(Vec2 stick, Vec3 direction);
    void setBand(float footstepPitch, float bobSpeed);
    void setBobSpeed(float bobSpeed);
};

}  // namespace velmora::game
