/*
 * Plays footstep clips at a walking or running pace while the character is grounded and a movement
 * axis is in use. update() picks the gait and passes its timer, interval and clips to stepEvery(),
 * which plays a clip when the interval is over. Both timers advance in every grounded frame, even
 * at rest, so the first step after a pause or a change of gait need not wait a full interval.
 */
#include "game/player/PlayerRunAndFootsteps.h"

#include "engine/input.h"

namespace velmora::game {

namespace {
// Far past any step interval, so the first step after landing sounds at once.
constexpr float kLanded = 1000;
}  // namespace

void PlayerRunAndFootsteps::fields(Fields& f) {
    f("walkSounds", walkSounds);
    f("runSounds", runSounds);
    f("walkAudioSpeed", walkAudioSpeed);
    f("runAudioSpeed", runAudioSpeed);
    f("walkAudioTimer", walkAudioTimer);
    f("runAudioTimer", runAudioTimer);
    f("isWalking", isWalking);
    f("isRunning", isRunning);
}

void PlayerRunAndFootsteps::start() {
    chCtrl = gameObject().get<CharacterController>();
}

void PlayerRunAndFootsteps::update() {
    if (!chCtrl->isGrounded()) {
        // The early return also leaves isWalking and isRunning as they were at take-off.
        walkAudioTimer = runAudioTimer = kLanded;
        return;
    }
    if (input().getAxis("Horizontal") == 0 && input().getAxis("Vertical") == 0) {
        isWalking = isRunning = false;
        // Cuts off a step still sounding when the player stops.
        gameObject().get<AudioSource>().stop();
    } else if (input().getKey("left shift") || input().getKey("right shift")) {
        isRunning = true;
        isWalking = false;
        stepEvery(runAudioTimer, runAudioSpeed, runSounds);
    } else {
        isWalking = true;
        isRunning = false;
        stepEvery(walkAudioTimer, walkAudioSpeed, walkSounds);
    }
    walkAudioTimer += time().deltaTime();
    runAudioTimer += time().deltaTime();
}

// The timer is passed by reference, so the reset reaches the member it came from. The list needs
// at least one clip, since at() throws on an empty vector.
void PlayerRunAndFootsteps::stepEvery(float& timer, float interval,
                                      const std::vector<Asset<AudioClip>>& sounds) {
    if (timer <= interval) return;
    AudioSource& source = gameObject().get<AudioSource>();
    source.stop();
    source.clip = sounds.at(random().range(0, static_cast<int>(sounds.size())));
    source.play();
    timer = 0;
}

}  // namespace velmora::game
