/*
 * Declares the door as one component holding references to everything the win switches off,
 * silences or starts, plus two flags that carry the win from one frame to the next.
 */
#pragma once
// The exit door: with all eight pages a tap wins the game, otherwise it refuses.

#include "engine/audio.h"

namespace velmora::game {

class ClickExitDoor : public Component {
  public:
    static constexpr float kReach = 2;

    Ref<GameObject> pages;
    Ref<GameObject> NotExitYetSkylt;
    Ref<GameObject> velmora;
    Ref<GameObject> mom;
    Ref<GameObject> joystick;
    Ref<GameObject> swipeArea;
    Ref<GameObject> optionButton;
    Ref<GameObject> blackScreen;
    Ref<GameObject> player;
    Ref<GameObject> footstepHolder;
    Ref<GameObject> screenSoundHolder;
    Ref<GameObject> screenSoundHolder2;
    Ref<GameObject> screenSoundHolder3;
    Ref<GameObject> baby;
    Ref<GameObject> endSoundHolder;
    Ref<GameObject> healthBar;
    Ref<GameObject> doorCollider;
    Asset<AudioClip> headDoorLocked;

    // Set by win() and not cleared again; while true, update() calls fadeEverythingOut().
    bool fadeOK = false;
    // Guards against a second win; it shares its name with a class.
    bool playerWin = false;

    void fields(Fields& f) override;
    void update() override;

  private:
    void tapped();
    void win();
    void fadeEverythingOut();
};

}  // namespace velmora::game
