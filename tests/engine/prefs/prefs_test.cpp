/*
 * Checks the store of integer preferences, both through a whole engine and directly on FilePrefs,
 * with real files in a temporary folder. Most tests put a file in place, open a store on it and
 * compare the values read, the lines logged and the text left on disk. Further stores opened on
 * the same folder show what a later run would find, so a change has to be in the file by the time
 * they open.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/prefs/file_prefs.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Preferences : public ::testing::Test {
  protected:
    // The process id and test name keep test processes that run side by side out of each other's
    // folders, and leftovers under the same name are cleared. The folder is not created here, so a
    // test that writes a file before any store has done so must create it first.
    Preferences() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("velmora-prefs-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(dir);
    }
    ~Preferences() override { fs::remove_all(dir); }

    fs::path file() const { return dir / FilePrefs::kFileName; }
    // A file that cannot be opened gives empty text, not an error.
    std::string contents() const {
        std::ostringstream text;
        text << std::ifstream(file()).rdbuf();
        return text.str();
    }
    // Writes past the store, as damage from outside would. The temporary stream closes at the end
    // of the statement, so the text is in the file before the next store opens it.
    void overwrite(const std::string& text) const {
        std::ofstream(file(), std::ios::trunc) << text;
    }
    int reports(const Log& l) const {
        int n = 0;
        for (const Log::Line& line : l.lines())
            n += line.text.find(file().string()) != std::string::npos;
        return n;
    }

    fs::path dir;
    // Shared by the stores of one test, so counts taken from it cover them all; tests that need a
    // count for one store use a separate Log.
    Log log;
};

TEST_F(Preferences, ValuesSurviveARestartOfTheGame) {
    RunOptions options = testing::headlessOptions();
    options.prefsDir = dir.string();
    {
        // The block ends this engine before the second opens the same folder.
        testing::TestEngine first(options);
        Prefs& prefs = first.engine().prefs();
        EXPECT_FALSE(prefs.hasKey("SensSlideData"));
        EXPECT_EQ(prefs.getInt("SensSlideData", 150), 150);
        prefs.setInt("SensSlideData", 212);
        prefs.setInt("musicStatus", 1);
        prefs.setInt("GDPRoption", 1);
        // Set and deleted in the same run: the deletion must reach the file too, or the second
        // engine would find the key.
        prefs.deleteKey("GDPRoption");
    }
    testing::TestEngine second(options);
    Prefs& prefs = second.engine().prefs();
    EXPECT_EQ(prefs.getInt("SensSlideData"), 212);
    EXPECT_EQ(prefs.getInt("musicStatus"), 1);
    EXPECT_FALSE(prefs.hasKey("GDPRoption"));
    EXPECT_FALSE(fs::exists(dir / "prefs.txt.tmp")) << "the temporary file was renamed";
}

TEST_F(Preferences, ATruncatedFileCountsAsEmptyIsReportedOnceAndIsKeptAsideByTheNextWrite) {
    {
        FilePrefs prefs(dir, log);
        prefs.setInt("SensSlideData", 150);
        prefs.setInt("musicStatus", -7);
    }
    const std::string whole = contents();
    // Every cut that loses something; only the last newline may go.
    for (size_t length = 0; length + 1 < whole.size(); ++length) {
        // The cuts run from an empty file to one that lacks the newline and the letter before it,
        // so even a closing word short of one letter must be refused.
        overwrite(whole.substr(0, length));
        Log fresh;
        FilePrefs prefs(dir, fresh);
        EXPECT_FALSE(prefs.hasKey("SensSlideData")) << length;
        EXPECT_FALSE(prefs.hasKey("musicStatus")) << length;
        // Asking again for a value must not add a second report.
        prefs.getInt("musicStatus");
        ASSERT_EQ(reports(fresh), 1) << length;
        EXPECT_NE(fresh.lines()[0].text.find(file().string() + ":"), std::string::npos);
        EXPECT_EQ(contents(), whole.substr(0, length)) << "left alone until a write";
    }
    overwrite(whole.substr(0, whole.size() - 1));
    EXPECT_EQ(FilePrefs(dir, log).getInt("musicStatus"), -7);
    EXPECT_EQ(reports(log), 0);

    overwrite(whole.substr(0, 20));
    // Two changes follow because the second could spoil the copy: by then a whole file is in
    // place, and setting that aside would overwrite the 20 characters kept from the damaged one.
    FilePrefs damaged(dir, log);
    damaged.setInt("GDPRoption", 1);
    damaged.setInt("musicStatus", 0);
    FilePrefs after(dir, log);
    EXPECT_EQ(after.getInt("GDPRoption"), 1);
    EXPECT_FALSE(after.hasKey("SensSlideData"));
    std::ostringstream kept;
    kept << std::ifstream(fs::path(file()) += ".damaged").rdbuf();
    EXPECT_EQ(kept.str(), whole.substr(0, 20)) << "what the damaged file held is not lost, "
                                                  "and a later write leaves the copy alone";
}

// A line that is no setting costs only itself in a file that is whole; a file that is
// not whole is read as none. Either way the file is kept aside by the next change.
TEST_F(Preferences, ADamagedLineIsNamedByItsNumber) {
    fs::create_directories(dir);
    struct Case {
        std::string text;
        // Expected straight after the file's path in the log line, beginning with the line number.
        std::string where;
        bool othersKept;
    };
    const Case cases[] = {
        {"# Velmora preferences\nSensSlideData 150\nmusicStatus one\nend\n", ":3: expected a key",
         true},
        {"SensSlideData 150\nrenderScale auto\nmusicStatus 99999999999\nend\n",
         ":2: expected a key and a whole number, found \"renderScale auto\" (and 1 more", true},
        {"SensSlideData 150\nend\nmore 1\n", ":3: text after \"end\"", false},
        {"SensSlideData 150\n", ":2: the file is cut off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        overwrite(c.text);
        Log fresh;
        FilePrefs prefs(dir, fresh);
        EXPECT_EQ(prefs.hasKey("SensSlideData"), c.othersKept);
        EXPECT_FALSE(prefs.hasKey("musicStatus"));
        ASSERT_EQ(fresh.lines().size(), 1u);
        EXPECT_TRUE(fresh.contains(file().string() + c.where)) << fresh.lines()[0].text;
        // The folder is not emptied between cases, so the copy from the case before must give way
        // to this one. The store opened last shows whether the settings that were read are carried
        // into the new file.
        prefs.setInt("GDPRoption", 1);
        std::ostringstream kept;
        kept << std::ifstream(fs::path(file()) += ".damaged").rdbuf();
        EXPECT_EQ(kept.str(), c.text);
        EXPECT_EQ(FilePrefs(dir, fresh).hasKey("SensSlideData"), c.othersKept);
    }
}

// What is no preferences file is not read at all: no wait on a FIFO, no gigabytes, and
// a damaged line is quoted only so far.
TEST_F(Preferences, AFifoOrAHugeFileIsRefusedUnreadAndALongLineQuotedCutShort) {
    fs::create_directories(dir);
    // Opening a FIFO for plain reading blocks until a writer comes, and none does here, so a store
    // that did so would hang this test.
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    Log fromFifo;
    EXPECT_FALSE(FilePrefs(dir, fromFifo).hasKey("SensSlideData"));
    EXPECT_TRUE(fromFifo.contains("not a regular file"));
    fs::remove(file());
    // The setting is valid and the end line is there, so the size alone is the reason to refuse
    // this file.
    overwrite("SensSlideData 150\n" + std::string(1 << 20, '#') + "\nend\n");
    Log fromHuge;
    EXPECT_FALSE(FilePrefs(dir, fromHuge).hasKey("SensSlideData"));
    EXPECT_TRUE(fromHuge.contains("larger than"));
    overwrite("SensSlideData " + std::string(5000, 'x') + "\nend\n");
    Log fromLong;
    FilePrefs damaged(dir, fromLong);
    // Nothing has been read through the store yet, so the report must come from opening it. The
    // key and its space take 14 characters, which with the 5000 make the 5014 quoted below.
    ASSERT_EQ(fromLong.lines().size(), 1u);
    EXPECT_LT(fromLong.lines()[0].text.size(), file().string().size() + 250);
    EXPECT_TRUE(fromLong.contains("(5014 characters)"));
}

// A write makes a new file and renames it into place: a symlink planted as the file
// is replaced, not written through, and two games sharing the folder never write into
// one temporary file.
TEST_F(Preferences, WritesNeverGoThroughAPlantedSymlinkAndTwoStoresShareAFolder) {
    fs::create_directories(dir);
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "keep\n";
    fs::create_symlink(victim, file());
    // Both stores open before either writes and then take turns, so each keeps replacing a file
    // the other has just written.
    FilePrefs first(dir, log);
    FilePrefs second(dir, log);
    for (int i = 0; i < 20; ++i) {
        first.setInt("SensSlideData", 100 + i);
        second.setInt("musicStatus", i % 2);
        EXPECT_TRUE(contents().ends_with("end\n")) << contents();
    }
    // The second store writes last in each round, and the last round has i = 19, so 19 % 2 = 1
    // remains.
    EXPECT_EQ(FilePrefs(dir, log).getInt("musicStatus"), 1);
    std::ostringstream kept;
    kept << std::ifstream(victim).rdbuf();
    EXPECT_EQ(kept.str(), "keep\n");
    EXPECT_FALSE(log.contains("cannot write"));
}

TEST_F(Preferences, KeysWithSpacesRoundTripAndUnwritableFoldersKeepValuesInMemory) {
    {
        FilePrefs prefs(dir, log);
        // The file also puts a space between key and value, so this key shows that the two are
        // still told apart.
        prefs.setInt("two words", 3);
    }
    EXPECT_EQ(FilePrefs(dir, log).getInt("two words"), 3);

    // A file where the folder should be.
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "x";
    // A regular file cannot hold entries, so writing fails here even for root, whom permission
    // bits would not stop.
    FilePrefs stuck(dir / "blocker", log);
    stuck.setInt("a", 1);
    stuck.setInt("b", 2);
    EXPECT_EQ(stuck.getInt("b"), 2);
    int warnings = 0;
    for (const Log::Line& line : log.lines())
        warnings += line.text.find("cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // The file holds one setting to a line, so a line break would split this one. The key is
    // refused outright and, unlike the values above, not kept in memory either.
    stuck.setInt("line\nbreak", 1);
    EXPECT_FALSE(stuck.hasKey("line\nbreak"));
}

}  // namespace
}  // namespace velmora
