/*
 * Checks two things the platform layer does for the game: which addresses it hands to a browser,
 * and how it turns SDL's key numbers into the game's. The launcher is a constructor argument, so
 * the tests put a harmless or a missing command in its place.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "platform/app/sdl_app.h"
#include "platform/app/sdl_events.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

TEST(Application, OpensOnlyWebAddresses) {
    Log log;
    // `true` stands in for the browser: it takes the address and does nothing.
    SystemApp app(log, nullptr, "true");
    // These break the rule in different ways: another scheme, no host, a malformed scheme, a space
    // or line break inside, or something in front of the scheme.
    for (const char* refused :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:a@b.c",
          "http://", "https//example.com", "http://a b", "https://a\nb", "-http://x",
          "xdg-open http://x"}) {
        // Emptied each time, so the line found below belongs to this address.
        log.clear();
        EXPECT_FALSE(app.openURL(refused)) << refused;
        EXPECT_TRUE(log.contains("refused")) << "no log line for " << refused;
    }
    // The scheme may be in capitals, and shell characters in the query are no ground for refusal.
    for (const char* opened : {"http://example.com", "HTTPS://Example.com/page?q=1&r=$(ls)"}) {
        EXPECT_TRUE(app.openURL(opened)) << opened;
    }
}

TEST(Application, AMissingBrowserLauncherIsReportedNotFatal) {
    Log log;
    SystemApp app(log, nullptr, "velmora-no-such-launcher");
    EXPECT_FALSE(app.openURL("https://example.com"));
    EXPECT_TRUE(log.contains("velmora-no-such-launcher"));
}

TEST(Application, AHeadlessRunHasNoWindowAndAFixedScreenAndOnlyLogsAddresses) {
    testing::TestEngine engine;
    auto& app = dynamic_cast<SystemApp&>(engine.engine().app());
    EXPECT_EQ(app.window(), nullptr);
    // True although no browser opens: a headless run counts logging the address as success.
    EXPECT_TRUE(app.openURL("https://example.com/store"));
    EXPECT_TRUE(engine.log().contains("openURL: https://example.com/store (no browser"));
    EXPECT_EQ(app.screenWidth(), 1280);
    EXPECT_EQ(app.screenHeight(), 720);
    EXPECT_EQ(app.refreshRate(), 60);
}

TEST(WindowKeys, SdlKeysBecomeTheGamesKeyCodes) {
    // SDL names keys that have no character by scan code with bit 30 set.
    constexpr int kScanCoded = 1 << 30;
    // Character keys keep their own number, and keys the game has no code for give -1.
    const std::pair<int, int> cases[] = {
        {'w', 'w'},
        {'1', '1'},
        {27, keycode::kEscape},
        {13, keycode::kReturn},
        {' ', keycode::kSpace},
        {kScanCoded | 82, keycode::kUp},
        {kScanCoded | 81, keycode::kDown},
        {kScanCoded | 79, keycode::kRight},
        {kScanCoded | 80, keycode::kLeft},
        {kScanCoded | 270, keycode::kEscape},  // the phone's back key
        {kScanCoded | 58, -1},                 // F1
        {kScanCoded | 225, -1},                // left shift
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(keyCodeFromSdl(sdl), code) << sdl;
}

}  // namespace
}  // namespace velmora
