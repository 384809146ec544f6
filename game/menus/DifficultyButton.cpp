/*
 * A click stores the subclass's level string, plays the click sound, swaps the four menu buttons
 * for the loading text and loads the scene "Scen".
 */
#include "game/menus/DifficultyButton.h"

#include "game/common/visibility.h"
#include "game/game.h"
#include "game/menus/soundEffectsMenu.h"

namespace velmora::game {

void DifficultyButton::fields(Fields& f) {
    OnScreenButton::fields(f);
    f("difficultyHolder", difficultyHolder);
    f("backButton", backButton);
    f("mediumButton", mediumButton);
    f("hardButton", hardButton);
    f("easyButton", easyButton);
    f("ljudHolder", ljudHolder);
    f("loadingText", loadingText);
}

void DifficultyButton::methods(Methods& m) {
    // Called by name, play() only loads the scene: it stores no level and leaves the buttons as
    // they are.
    m("play", [this] { play(); });
}

void DifficultyButton::click() {
    // Stored first, so the choice is already made when play() asks for the scene.
    chooseDifficulty(level_);
    ljudHolder->get<soundEffectsMenu>().buttonClick();
    hide(backButton);
    hide(hardButton);
    hide(mediumButton);
    hide(easyButton);
    show(loadingText);
    play();
}

void DifficultyButton::play() {
    scenes().load("Scen");
}

}  // namespace velmora::game
