#pragma once
// The simpler health of the levels where only the ghost girl hunts: it drains while she
// attacks, comes back while she pauses, and ends in her bending over the player.

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render.h"

namespace velmora::game {

class PlayerHealthOwn : public Component {
  public:
    Ref<MeshRenderer> staticRenderer;
    float health = 100;
    float healthDecayRate = 0;
    Ref<GameObject> gameOver;
    Ref<GameObject> BlackScreen;
    Ref<GameObject> stopMovement;
    Ref<GameObject> touchArea;
    Ref<Transform> target;
    float speed = 20;
    Ref<GameObject> screenSoundHolder;
    Ref<GameObject> stopWraith;
    Ref<GameObject> velmoraAnim;
    bool dead = false;
    Ref<GameObject> playerDieAnim;
    Ref<GameObject> velmoraOverPlayer;
    Ref<GameObject> optionButton;
    // A hunter's blow where one prowls beside her.
    float strikeDamage = 25;
    Asset<AudioClip> playerGethit;
    // Working state: the health at start, the cap of recovery and the overlay's base.
    float startingHealth = 0;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    void DecreaseHealth();
    void IncreaseHealth();
    void faceGhost();
    void playerHit();

  private:
    void showBlood();
    // The overlay follows the loss, and the loss that empties the health is his death.
    void bleed();
    void die();
    Sequence deathSequence();
    Sequence blackScreenSequence();
};

}  // namespace velmora::game
