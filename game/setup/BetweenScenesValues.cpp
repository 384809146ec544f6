/*
 * Holds the difficulty as static flags, which outlive any scene, and keeps its object across scene
 * loads.
 */
#include "game/setup/BetweenScenesValues.h"

#include "game/game.h"

namespace velmora::game {

bool BetweenScenesValues::difficultyEasy = false;
bool BetweenScenesValues::difficultyMedium = false;
bool BetweenScenesValues::difficultyHard = false;

void BetweenScenesValues::awake() {
    gameObject().dontDestroyOnLoad();
}

bool chooseDifficulty(std::string_view level) {
    // Unknown names are refused before any write, so the earlier choice stands; "hard" gives
    // false, false, true.
    if (level != "easy" && level != "medium" && level != "hard") return false;
    BetweenScenesValues::difficultyEasy = level == "easy";
    BetweenScenesValues::difficultyMedium = level == "medium";
    BetweenScenesValues::difficultyHard = level == "hard";
    return true;
}

}  // namespace velmora::game
