/*
 * Declares the pickup component, whose update() finds taps for take() to sort by tag, with potions
 * weighed against the player's health.
 */
#pragma once
// Tapping up potions, keys and book pages.

#include "engine/audio.h"

namespace velmora::game {

class PickUpObject : public Component {
  public:
    // OutOfReachCue reads this too, to cue taps that fall beyond it.
    static constexpr float kReach = 4;
    static constexpr float kPotionHealth = 60;
    // A potion is refused from this value up: 99 still drinks, 100 does not.
    static constexpr float kFullHealth = 100;

    int layerMask = 512;
    Ref<GameObject> fillHealthPlayer;
    Asset<AudioClip> pickupMedi;
    Asset<AudioClip> pickupKey;
    Asset<AudioClip> pickupBookPage;
    Ref<GameObject> scriptHolderKey;
    Ref<GameObject> scriptHolderBookPages;
    Ref<GameObject> HealthFullSkylt;

    void fields(Fields& f) override;
    void update() override;

  private:
    void take(GameObject& item);
    void drinkOrRefuse(GameObject& potion);
};

}  // namespace velmora::game
