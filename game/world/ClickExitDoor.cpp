/*
 * Watches for taps on the exit door and ends the game when the pages are complete. update() passes
 * a hit on to tapped(), which either refuses with a sound and a sign or calls win() once. win()
 * clears the scene's actors and controls and sets fadeOK, after which update() lowers the
 * remaining sounds frame by frame.
 */
#include "game/world/ClickExitDoor.h"

#include "engine/physics.h"
#include "game/audio/MusicFade.h"
#include "game/audio/PlayBackgroundSound.h"
#include "game/audio/PlayMusic.h"
#include "game/audio/playSoundEffects.h"
#include "game/common/sound_play.h"
#include "game/common/taps.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayerHealth.h"
#include "game/player/playerWin.h"
#include "game/world/TextInactivate.h"
#include "game/world/countBookPages.h"

namespace velmora::game {

void ClickExitDoor::fields(Fields& f) {
    f("pages", pages);
    f("NotExitYetSkylt", NotExitYetSkylt);
    f("velmora", velmora);
    f("mom", mom);
    f("joystick", joystick);
    f("swipeArea", swipeArea);
    f("optionButton", optionButton);
    f("blackScreen", blackScreen);
    f("player", player);
    f("footstepHolder", footstepHolder);
    f("screenSoundHolder", screenSoundHolder);
    f("screenSoundHolder2", screenSoundHolder2);
    f("screenSoundHolder3", screenSoundHolder3);
    f("baby", baby);
    f("endSoundHolder", endSoundHolder);
    f("healthBar", healthBar);
    f("doorCollider", doorCollider);
    f("headDoorLocked", headDoorLocked);
}

void ClickExitDoor::update() {
    // This check comes first, so a dead player can neither open the door nor keep the fade going.
    if (player->get<PlayerHealth>().playerIsDead) return;
    forEachTap(*this, kReach, layers::kDefaultRaycast, [this](GameObject& hit) {
        if (hit.compareTag("exitdoor")) tapped();
    });
    // Tested after the taps, so the fade begins in the same frame as the win.
    if (fadeOK) fadeEverythingOut();
}

void ClickExitDoor::tapped() {
    // The count must match exactly; any other number is refused.
    if (pages->get<countBookPages>().bookPages != countBookPages::kAllPages) {
        playAtPoint(*this, headDoorLocked);
        TextInactivate::show(*this, *NotExitYetSkylt);
    } else if (!playerWin) {
        win();
    }
}

void ClickExitDoor::win() {
    // Set first, so a further tap cannot run the win again.
    playerWin = true;
    for (const Ref<GameObject>* gone :
         {&velmora, &mom, &joystick, &swipeArea, &optionButton, &baby, &healthBar}) {
        (*gone)->setActive(false);
    }
    blackScreen->setActive(true);
    Footsteps& footsteps = footstepHolder->get<Footsteps>();
    footsteps.isWalking = false;
    footsteps.stopwalk();
    ownSource(*this).setVolume(0);
    fadeOK = true;
    endSoundHolder->get<playSoundEffects>().playEndSound();
    // The full name is needed because the members playerWin and velmora hide the class and the
    // namespace inside this class.
    pages->get<::velmora::game::playerWin>().PlayerWin();
}

// Runs every frame after the win for as long as the scene stays.
void ClickExitDoor::fadeEverythingOut() {
    screenSoundHolder->get<PlayMusic>().fadeDown();
    screenSoundHolder2->get<MusicFade>().musicFadeDown();
    screenSoundHolder3->get<PlayBackgroundSound>().monsterFollowSoundStop();
}

}  // namespace velmora::game
