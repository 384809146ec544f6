/*
 * Joins level, difficulty and figure name into a preference key and keeps three integers per
 * record under such keys. Both writers start from readRecord, so they compare with the clamped
 * figures, not the raw stored ones.
 */
#include "game/menus/Highscores.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/setup/BetweenScenesValues.h"
#include "game/world/countBookPages.h"

namespace velmora::game {

namespace {
constexpr int kAllPages = static_cast<int>(countBookPages::kAllPages);
// A day: beyond it a time is not a time anyone played for.
constexpr int kLongestSeconds = 24 * 60 * 60;
}  // namespace

std::string chosenDifficulty() {
    // The flags are tested from easy to hard, so if several are set the easiest is returned.
    if (BetweenScenesValues::difficultyEasy) return "easy";
    if (BetweenScenesValues::difficultyMedium) return "medium";
    if (BetweenScenesValues::difficultyHard) return "hard";
    return "";
}

std::string highscoreKey(std::string_view level, std::string_view difficulty,
                         std::string_view what) {
    std::string k = "highscore.";
    k += level;
    // An empty difficulty drops its dot too, giving "highscore.attic.wins" and not
    // "highscore.attic..wins".
    if (!difficulty.empty()) (k += '.') += difficulty;
    (k += '.') += what;
    return k;
}

LevelRecord readRecord(const Prefs& prefs, std::string_view level, std::string_view difficulty) {
    return {
        .wins = std::max(0, prefs.getInt(highscoreKey(level, difficulty, "wins"))),
        .bestSeconds = std::clamp(prefs.getInt(highscoreKey(level, difficulty, "bestTime")), 0,
                                  kLongestSeconds),
        .pages = std::clamp(prefs.getInt(highscoreKey(level, difficulty, "pages")), 0, kAllPages),
    };
}

void recordPages(Prefs& prefs, std::string_view level, std::string_view difficulty, int pages) {
    // A count no higher than the stored one writes nothing.
    if (pages > readRecord(prefs, level, difficulty).pages)
        prefs.setInt(highscoreKey(level, difficulty, "pages"), std::min(pages, kAllPages));
}

void recordWin(Prefs& prefs, std::string_view level, std::string_view difficulty, float seconds) {
    const LevelRecord before = readRecord(prefs, level, difficulty);
    // At INT_MAX the count stays put, since adding one would overflow a signed int.
    prefs.setInt(highscoreKey(level, difficulty, "wins"),
                 before.wins == INT_MAX ? INT_MAX : before.wins + 1);
    // 61.2 seconds becomes 62, and 0 becomes 1, because a stored 0 means the level was never won.
    const int time = std::clamp(static_cast<int>(std::ceil(seconds)), 1, kLongestSeconds);
    // Zero needs its own test: no time is below it, so a first win would otherwise not be stored.
    if (before.bestSeconds == 0 || time < before.bestSeconds)
        prefs.setInt(highscoreKey(level, difficulty, "bestTime"), time);
}

}  // namespace velmora::game
