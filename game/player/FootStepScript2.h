#pragma once
// Footsteps by the surface the keyboard-driven body walks on.

#include <string_view>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace velmora::game {

class FootStepScript2 : public Component {
  public:
    float AudioTimer = 0;
    Asset<AudioClip> FootStepGrass;
    Asset<AudioClip> FootStepWood;
    Asset<AudioClip> FootStepConcrete;
    Asset<AudioClip> SwimmingSound;
    bool IslandfootGrounded = false;
    bool WoodfootGrounded = false;
    bool ConcretefootGrounded = false;

    void fields(Fields& f) override;
    void update() override;
    void onControllerColliderHit(ControllerHit& hit) override;

  private:
    enum class Surface { Island, Wood, Concrete, Unchanged };
    // True when the surface's sound played.
    bool stepOn(std::string_view axisName, const Asset<AudioClip>& sound, float pause,
                Surface surface);
};

}  // namespace velmora::game
