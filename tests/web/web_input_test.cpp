// The browser backend's input pieces that need no browser.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "platform/app/finger_numbers.h"
#include "platform/web/browser_keys.h"

namespace velmora {
namespace {

TEST(BrowserKeys, NamesBecomeTheGamesKeyCodes) {
    struct Case {
        const char* key;
        KeyLocation location;
        int code;
    };
    // The location decides between the two Shift keys, while Enter and 1 on the number pad give
    // the ordinary codes. Letters lose their case, so a held Shift does not change the key, and
    // names the game has no code for, the empty one included, give -1.
    const Case cases[] = {
        {"Escape", KeyLocation::Standard, keycode::kEscape},
        {"GoBack", KeyLocation::Standard, keycode::kEscape},
        {"ArrowUp", KeyLocation::Standard, keycode::kUp},
        {"ArrowLeft", KeyLocation::Standard, keycode::kLeft},
        {"Enter", KeyLocation::Numpad, keycode::kReturn},
        {" ", KeyLocation::Standard, keycode::kSpace},
        {"w", KeyLocation::Standard, 'w'},
        {"W", KeyLocation::Standard, 'w'},
        {"1", KeyLocation::Numpad, '1'},
        {"Shift", KeyLocation::Left, keycode::kLeftShift},
        {"Shift", KeyLocation::Right, keycode::kRightShift},
        {"F5", KeyLocation::Standard, -1},
        {"Unidentified", KeyLocation::Standard, -1},
        {"", KeyLocation::Standard, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeFromBrowserKey(c.key, c.location), c.code) << '"' << c.key << '"';
    }
}

// Browsers number touches as they please (often ever-growing); the game sees the lowest
// free numbers, as a phone's own fingers.
TEST(FingerNumbers, EachNewFingerTakesTheLowestFreeNumber) {
    FingerNumbers fingers;
    EXPECT_EQ(fingers.press(907), 0);
    // A browser's number may be negative, so -1 has to count as a real touch and not as a mark for
    // a free place.
    EXPECT_EQ(fingers.press(-1), 1);
    EXPECT_EQ(fingers.press(908), 2);
    EXPECT_EQ(fingers.press(907), 0) << "a finger already down keeps its number";
    EXPECT_EQ(fingers.lift(907), 0);
    EXPECT_EQ(fingers.find(907), std::nullopt);
    EXPECT_EQ(fingers.lift(907), std::nullopt) << "lifted twice";
    // Numbers 1 and 2 are still held here, so the new finger gets 0 and not 3.
    EXPECT_EQ(fingers.press(910), 0) << "the freed number is taken again first";
    EXPECT_EQ(fingers.find(908), 2);
    std::vector<int> all = fingers.liftAll();
    // The order in which liftAll returns the numbers is left open; sorting makes the comparison
    // independent of it.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    // With all fingers lifted, numbering starts from 0 again.
    EXPECT_EQ(fingers.press(911), 0);
}

}  // namespace
}  // namespace velmora
