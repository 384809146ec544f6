/*
 * Plays wins and page counts into fresh preferences and reads them back as one record per level
 * and difficulty, checking which figure survives and what odd stored numbers turn into.
 */
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "game/menus/Highscores.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

TEST(Highscores, AWinCountsAndKeepsTheFastestTimeAndPagesKeepTheMost) {
    TestEngine engine;
    Prefs& prefs = engine.engine().prefs();
    recordPages(prefs, "house", "hard", 3);
    recordPages(prefs, "house", "hard", 2);
    // The last win is the fastest, yet 0.1 seconds is kept as 1, because 0 is how a level without
    // a best time reads.
    recordWin(prefs, "house", "hard", 300.2f);
    recordWin(prefs, "house", "hard", 412);
    recordWin(prefs, "house", "hard", 0.1f);
    const LevelRecord hard = readRecord(prefs, "house", "hard");
    EXPECT_EQ(hard.wins, 3);
    EXPECT_EQ(hard.bestSeconds, 1) << "a win never reads as no time at all";
    EXPECT_EQ(hard.pages, 3);
    EXPECT_EQ(prefs.getInt("highscore.house.hard.wins"), 3);
    EXPECT_EQ(readRecord(prefs, "house", "easy").wins, 0) << "each difficulty has its own";
    // With an empty difficulty the key loses that part altogether: highscore.attic.bestTime, with
    // no doubled dot.
    recordWin(prefs, "attic", "", 95.5f);
    EXPECT_EQ(prefs.getInt("highscore.attic.bestTime"), 96);
}

TEST(Highscores, FiguresOutOfTheirRangeReadAsTheNearestSoundOne) {
    TestEngine engine;
    Prefs& prefs = engine.engine().prefs();
    prefs.setInt("highscore.house.easy.wins", -4);
    prefs.setInt("highscore.house.easy.bestTime", -30);
    prefs.setInt("highscore.house.easy.pages", 99);
    const LevelRecord record = readRecord(prefs, "house", "easy");
    EXPECT_EQ(record.wins, 0);
    EXPECT_EQ(record.bestSeconds, 0);
    EXPECT_EQ(record.pages, 8);
    // The planted -30 must count as no time here too; a plain minimum of -30 and 200 would keep
    // -30.
    recordWin(prefs, "house", "easy", 200);
    EXPECT_EQ(prefs.getInt("highscore.house.easy.bestTime"), 200);
}

}  // namespace
}  // namespace velmora::game
