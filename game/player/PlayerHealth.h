/*
 * Declares the component that other scripts reach in two ways: directly through its public
 * members, or by the names registered in methods(). The death steps are private because they
 * belong to one sequence begun by update().
 */
#pragma once
// The player's health in the house: strikes, the ghost girl's drain, turning toward an
// apparition, and the start of the death sequence.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "game/player/CameraFollowExample.h"

namespace velmora::game {

class PlayerHealth : public Component {
  public:
    Ref<GameObject> target;
    Ref<Transform> monster;
    Ref<GameObject> monsterHand;
    Ref<GameObject> player;
    // Turning rate used by faceGhost(), not walking speed.
    float speed = 20;
    // Health drained per second by HealthDecreaseBlood().
    float HealthDownSpeed = 0;
    Ref<Transform> playerHead;
    Ref<Image> bloodScreen;
    Ref<Image> rivenScreen;
    Ref<Image> bloodScreenVelmora;
    float healthDecayRateBlood = 0;
    float health = 100;
    // Health lost per strike.
    float differentHealtNumbers = 0;
    float maxHealth = 100;
    Ref<Slider> healthSlider;
    bool playerBleed = true;
    bool playerRiven = true;
    Ref<GameObject> stopWalk;
    Ref<GameObject> animationHolder;
    // Once true, update() and faceGhost() do nothing more, apart from the fadeMusic fade.
    bool deadPlayer = false;
    Ref<GameObject> joystickMovement;
    Ref<GameObject> swipeMovement;
    Ref<GameObject> OptionButton;
    Ref<GameObject> gardeDoorsButton;
    Asset<AudioClip> playerGethit;
    // True for the two seconds in which faceGhost() is held off.
    bool seeVelmoraFreeze = false;
    Ref<GameObject> screenSoundHolder;
    Ref<GameObject> playerStop;
    // Filled by start() from the main camera and disabled at death so the view stops following.
    Ref<CameraFollowExample> playerStopscript;
    bool playerIsDead = false;
    bool fadeMusic = false;
    // While false, HealthIncreaseBlood() fades the music twice per call; a strike sets it false.
    bool healthFull = false;
    Ref<GameObject> momAnimHolder;
    Ref<GameObject> gameController;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void playerHit();
    void HealthDecrease();
    void HealthDecreaseBlood();
    void HealthIncreaseBlood();
    void faceGhost();
    Sequence HealthIncrease();
    void SetHealth(float value);

  private:
    Sequence seeVelmora();
    Sequence playerDead();
    void freezeMonster();
    void freezePlayer();
};

}  // namespace velmora::game
