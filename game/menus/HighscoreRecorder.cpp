/*
 * Each frame adds to the played time, saves a page count that beats this game's highest, and
 * stores the win once closingWords is active. From then on won_ ends the work, so the win is
 * counted once however long the words stay up.
 */
#include "game/menus/HighscoreRecorder.h"

#include "engine/prefs.h"
#include "game/menus/Highscores.h"
#include "game/world/countBookPages.h"

namespace velmora::game {

void HighscoreRecorder::fields(Fields& f) {
    f("level", level);
    f("byDifficulty", byDifficulty);
    f("closingWords", closingWords);
    f("pages", pages);
}

void HighscoreRecorder::start() {
    difficulty_ = byDifficulty ? chosenDifficulty() : "";
}

void HighscoreRecorder::update() {
    // A level started from the command line without a difficulty is no one's record.
    if (won_ || (byDifficulty && difficulty_.empty())) return;
    played_ += time().deltaTime();
    if (pages) {
        const int found = static_cast<int>(pages->get<countBookPages>().bookPages);
        // pagesFound_ is raised inside the call, so the preferences are touched only when the
        // count grows, not on each frame.
        if (found > pagesFound_) recordPages(prefs(), level, difficulty_, pagesFound_ = found);
    }
    // Pages come before the win, so one found on the winning frame still counts.
    if (closingWords->activeInHierarchy()) {
        won_ = true;
        recordWin(prefs(), level, difficulty_, played_);
    }
}

}  // namespace velmora::game
