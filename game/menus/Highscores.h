#pragma once
// The high-score board's figures, kept in the preferences beside the game's own keys:
// per level, and for the house per difficulty, how often it was won, the fastest escape
// and the most book pages found in one game. Keys read "highscore.house.easy.wins",
// "highscore.attic.bestTime" and so on.

#include <string>
#include <string_view>

#include "engine/prefs.h"

namespace velmora::game {

struct LevelRecord {
    int wins = 0;
    int bestSeconds = 0;  // 0: never won
    int pages = 0;
};

// The difficulty the menu chose, as the keys write it: "easy", "medium", "hard", or ""
// when none was chosen.
std::string chosenDifficulty();

// `difficulty` is "" for a level played at one difficulty only.
std::string highscoreKey(std::string_view level, std::string_view difficulty,
                         std::string_view what);

// Stored figures out of their range (a hand-edited file) read as their nearest sound value.
LevelRecord readRecord(const Prefs& prefs, std::string_view level, std::string_view difficulty);
// Keeps the larger of the stored count and `pages`.
void recordPages(Prefs& prefs, std::string_view level, std::string_view difficulty, int pages);
// Counts a win and keeps the faster of the stored time and `seconds` (whole seconds,
// rounded up, so a win never reads as "never").
void recordWin(Prefs& prefs, std::string_view level, std::string_view difficulty, float seconds);

}  // namespace velmora::game
