/*
 * Declares the footstep component, whose two gaits have separate clips, intervals and timers but
 * share one stepping method.
 */
#pragma once
// Walk and run footsteps for keyboard movement: shift runs.

#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace velmora::game {

class PlayerRunAndFootsteps : public Component {
  public:
    std::vector<Asset<AudioClip>> walkSounds;
    std::vector<Asset<AudioClip>> runSounds;
    // Seconds between steps, not a playback rate: 0.4 gives about 2.5 steps a second, 0.2 about 5.
    float walkAudioSpeed = 0.4f;
    float runAudioSpeed = 0.2f;
    // Seconds since the last step of this gait.
    float walkAudioTimer = 0;
    float runAudioTimer = 0;
    bool isWalking = false;
    bool isRunning = false;
    Ref<CharacterController> chCtrl;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    void stepEvery(float& timer, float interval, const std::vector<Asset<AudioClip>>& sounds);
};

}  // namespace velmora::game
