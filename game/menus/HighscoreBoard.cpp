/*
 * Builds four columns of text, one row per entry of kLines, whenever the component is enabled.
 * Rows line up across the columns because each column gets one heading line and then exactly one
 * newline per entry.
 */
#include "game/menus/HighscoreBoard.h"

#include <array>
#include <string>

#include "engine/prefs.h"
#include "game/menus/Highscores.h"

namespace velmora::game {

namespace {
// One row of the board. The level and difficulty must match the strings the recorder writes with,
// or the row looks up different keys.
struct Line {
    const char* title;
    const char* level;
    const char* difficulty;
    bool hasPages;
};
constexpr std::array<Line, 4> kLines{{
    {"The house, easy", "house", "easy", true},
    {"The house, medium", "house", "medium", true},
    {"The house, hard", "house", "hard", true},
    {"The attic", "attic", "", false},
}};

// Only the seconds are padded: 65 gives "1:05", and a full day, 86400, gives "1440:00" because
// there is no hours part.
std::string minutesAndSeconds(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
}  // namespace

void HighscoreBoard::fields(Fields& f) {
    f("games", games);
    f("wins", wins);
    f("bestTimes", bestTimes);
    f("pages", pages);
}

void HighscoreBoard::onEnable() {
    // The titles have no heading, so a bare newline keeps them level with the other columns.
    std::string titles = "\n", won = "Wins\n", times = "Best\n", found = "Pages\n";
    for (const Line& line : kLines) {
        const LevelRecord record = readRecord(prefs(), line.level, line.difficulty);
        titles += std::string(line.title) + "\n";
        won += std::to_string(record.wins) + "\n";
        times += (record.bestSeconds ? minutesAndSeconds(record.bestSeconds) : "-") + "\n";
        found += (line.hasPages ? std::to_string(record.pages) + " / 8" : "-") + "\n";
    }
    games->text = titles;
    wins->text = won;
    bestTimes->text = times;
    pages->text = found;
}

}  // namespace velmora::game
