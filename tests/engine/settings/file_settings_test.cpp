/*
 * Feeds YAML text or a path to FileSettings and checks both its answers and its Log: sound values
 * come back under dotted keys, while broken input yields the caller's fallback and a line naming
 * the file.
 */
#include "platform/settings/file_settings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BuildSettings, NestedKeysAreReadByTheirDottedPath) {
    Log log;
    const FileSettings s("ads:\n  appKey: \"00ff00ff\"\n  readySeconds: 1.5\nlinks: {store: x}\n",
                         "settings.yaml", log);
    EXPECT_EQ(s.text("ads.appKey"), "00ff00ff");
    EXPECT_EQ(s.text("links.store"), "x");
    EXPECT_EQ(s.text("links.nothing", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(s.number("ads.readySeconds", 0), 1.5f);
    EXPECT_FLOAT_EQ(s.number("ads.missing", 7), 7);
    // Keys that are merely absent, such as ads.missing, fall back silently.
    EXPECT_TRUE(log.lines().empty());
}

TEST(BuildSettings, ABadFileCountsAsEmptyAndIsReportedWithWhere) {
    struct Case {
        const char* text;
        const char* report;
    };
    // The first text never closes its brackets, so only the file name and colon are expected and
    // the rest of the report stays free.
    const Case cases[] = {
        {"ads: {appKey: [1, 2\n", "settings.yaml:"},
        {"- just\n- a list\n", "settings.yaml: build settings must be a map"},
    };
    for (const Case& c : cases) {
        Log log;
        const FileSettings s(c.text, "settings.yaml", log);
        EXPECT_EQ(s.text("ads.appKey"), "");
        EXPECT_TRUE(log.contains(c.report)) << c.text;
    }
    Log log;
    const FileSettings s("a: {n: many}\n", "settings.yaml", log);
    // The file is a sound map here, so one bad value costs only itself.
    EXPECT_FLOAT_EQ(s.number("a.n", 3), 3);
    EXPECT_TRUE(log.contains("settings.yaml: a.n is not a number"));
}

TEST(BuildSettings, AMissingFileIsReportedByName) {
    Log log;
    const FileSettings s(std::filesystem::path("/nonexistent/settings.yaml"), log);
    EXPECT_TRUE(log.contains("/nonexistent/settings.yaml: no build settings file"));
}

}  // namespace
}  // namespace velmora
