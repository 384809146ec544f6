/*
 * Feeds command lines to parseOptions and checks what comes back: the options on success, or the
 * text in error when a value is refused. The parse helper stands in for main's arguments, so a
 * test lists just the flags it cares about.
 */
#include "platform/app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// The program name goes in front because argv[0] holds it by convention, so the flags under test
// start at index 1. The vector is a copy, so the caller's list stays as it was.
ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, SizeSetsTheScreenAndRefusesWhatNoScreenCouldBe) {
    const ParsedOptions tall = parse({"--size", "1170x2532"});
    ASSERT_TRUE(tall.error.empty()) << tall.error;
    EXPECT_EQ(tall.options.width, 1170);
    EXPECT_EQ(tall.options.height, 2532);
    EXPECT_EQ(parse({}).options.width, 1280) << "without it the screen stays 1280 x 720";
    // A missing side, a zero, a negative, a huge number and a stray letter inside a number are
    // refused alike, and the message must quote the value exactly as typed.
    for (const char* bad : {"1280", "1280x", "x720", "0x720", "1280x-1", "99999x720", "12a0x720"}) {
        EXPECT_EQ(parse({"--size", bad}).error, std::string("bad value for --size: ") + bad);
    }
}

TEST(CommandLine, SafeAreaTakesFourInsetsAndRefusesOthers) {
    const ParsedOptions notch = parse({"--safe-area", "132,0,132,63"});
    ASSERT_TRUE(notch.error.empty()) << notch.error;
    EXPECT_EQ(notch.options.safeLeft, 132);
    EXPECT_EQ(notch.options.safeRight, 132);
    EXPECT_EQ(notch.options.safeBottom, 63);
    for (const char* bad : {"1,2,3", "1,2,3,4,5", "1,-2,3,4", "a,b,c,d", ""}) {
        EXPECT_FALSE(parse({"--safe-area", bad}).error.empty()) << bad;
    }
}

TEST(CommandLine, RenderScaleIsAShareOfTheScreenThatASceneCanBeDrawnAt) {
    EXPECT_EQ(parse({"--render-scale", "70"}).options.renderScalePercent, 70);
    // Left out, the option tests as false, which keeps "not given" apart from a chosen percentage.
    EXPECT_FALSE(parse({}).options.renderScalePercent) << "without it the settings decide";
    for (const char* bad : {"24", "101", "0", "auto", "70%", ""}) {
        EXPECT_EQ(parse({"--render-scale", bad}).error,
                  std::string("bad value for --render-scale: ") + bad);
    }
}

}  // namespace
}  // namespace velmora
