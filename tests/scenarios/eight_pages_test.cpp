#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/navigation.h"
#include "game/world/ClickExitDoor.h"
#include "game/world/countBookPages.h"
#include "tests/scenarios/autopilot.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// A game in which the monster's rounds keep her off the player's way.
constexpr int kSeed = 1;
constexpr const char* kDifficulty = "easy";
constexpr Vec3 kBeforeTheExitDoor{117, -3.5f, 61.3f};
constexpr Vec3 kExitDoor{117, -2.2f, 60.05f};

std::vector<Ref<GameObject>> present(TestEngine& t, const char* tag) {
    std::vector<Ref<GameObject>> found;
    for (GameObject* o : t.scene().findAllWithTag(tag)) {
        if (o->activeInHierarchy()) found.emplace_back(*o);
    }
    return found;
}

float walkingDistance(TestEngine& t, Vec3 from, Vec3 to) {
    const std::vector<Vec3> corners = t.engine().navigation().findPath(from, to);
    if (corners.empty()) return 1e9f;
    float length = glm::distance(from, corners.front());
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Nearest first, by the way the player would walk.
Ref<GameObject> takeNearest(TestEngine& t, std::vector<Ref<GameObject>>& items) {
    const Vec3 here = t.object("@Player").transform().position();
    auto nearest = std::min_element(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        return walkingDistance(t, here, a->transform().position()) <
               walkingDistance(t, here, b->transform().position());
    });
    Ref<GameObject> item = *nearest;
    items.erase(nearest);
    return item;
}

std::string runGame(const std::string& arguments) {
    const std::string command = std::string(VELMORA_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot start " + command;
    std::string output;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), pipe)) output += line.data();
    pclose(pipe);
    return output;
}

// The whole game as a player plays it: from the kitchen through the house, keys first
// for the locked doors, then the eight pages, then the exit door, all with the W key,
// look-pad drags and taps. What it pressed is then played again by the game itself.
TEST(EightPagesRun, ThePlayerTakesTheKeysAndTheEightPagesAndLeavesByTheExitDoor) {
    RunOptions options = headlessOptions();
    options.seed = kSeed;
    options.difficulty = kDifficulty;
    TestEngine t(options);
    t.loadScene("Scen");
    Autopilot pilot(t);
    pilot.idle(0.5f);

    for (auto keys = present(t, "key"); !keys.empty();) {
        EXPECT_TRUE(pilot.take(takeNearest(t, keys), 4)) << "a key: " << pilot.where();
    }
    for (auto pages = present(t, "bookpage"); !pages.empty();) {
        EXPECT_TRUE(pilot.take(takeNearest(t, pages), 4)) << "a page: " << pilot.where();
    }
    auto& counter = t.get<game::countBookPages>("@WorldUi/Counters");
    ASSERT_EQ(counter.bookPages, 8);
    ASSERT_TRUE(pilot.tapFrom(kBeforeTheExitDoor, kExitDoor));
    ASSERT_TRUE(t.get<game::ClickExitDoor>("@Player/ItemTaps").playerWin);
    pilot.idle(1.5f);
    ASSERT_TRUE(t.object("@Interface/EndTextSkylt").activeSelf());

    const fs::path script = fs::temp_directory_path() / "velmora-eight-pages.txt";
    std::ofstream(script) << pilot.script();
    const std::string output =
        runGame("--headless --scene Scen --seed " + std::to_string(kSeed) + " --difficulty " +
                kDifficulty + " --seconds " +
                std::to_string(pilot.clock()) + " --input " + script.string() +
                " --print @WorldUi/Counters:countBookPages.bookPages" +
                " --print @Interface/EndTextSkylt:active");
    EXPECT_NE(output.find("countBookPages.bookPages = 8"), std::string::npos) << output;
    EXPECT_NE(output.find("EndTextSkylt:active = true"), std::string::npos) << output;
}

}  // namespace
}  // namespace velmora::testing
