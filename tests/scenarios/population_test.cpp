// The level population of the real game scene: each game draws its own layouts, and
// every layout a draw can choose holds what the game needs of it, where a player can
// walk to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/navigation.h"
#include "game/setup/RandomBookPagePlace.h"
#include "game/setup/RandomKeyPlace.h"
#include "game/setup/RandomPotionPlace.h"
#include "game/setup/WhenScenStarts.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;
using Layouts = std::vector<Ref<GameObject>*>;

std::vector<GameObject*> present(TestEngine& engine, const char* tag) {
    std::vector<GameObject*> found = engine.scene().findAllWithTag(tag);
    std::erase_if(found, [](GameObject* o) { return !o->activeInHierarchy(); });
    return found;
}

// Where this game's keys, pages and potions lie, in a fixed order.
std::vector<Vec3> itemPositions(TestEngine& engine) {
    std::vector<Vec3> positions;
    for (const char* tag : {"key", "bookpage", "potion"}) {
        for (GameObject* item : present(engine, tag))
            positions.push_back(item->transform().position());
    }
    std::sort(positions.begin(), positions.end(),
              [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return positions;
}

std::vector<Vec3> itemsOfAGame(std::uint64_t seed) {
    RunOptions options = testing::headlessOptions();
    options.seed = seed;
    TestEngine engine(options);
    engine.loadScene("Scen");
    engine.step();
    return itemPositions(engine);
}

TEST(PopulationOfTheHouse, TwoGamesWithDifferentSeedsAreLaidOutDifferently) {
    const std::vector<Vec3> first = itemsOfAGame(1);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, itemsOfAGame(2));
}

// Every option of a placement in turn, as its own draw would choose it.
class EveryOption : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Scen");
        engine.engine().navigation().rebuild(engine.scene());
        engine.step();
        playerStart = engine.object("@Player").transform().position();
    }
    // Draws again, from all layouts switched off, until the draw comes to `option`; false
    // when it never does.
    template <class Placement>
    bool choose(Placement& placer, const Layouts& layouts, int option) {
        constexpr int kMostDraws = 200;
        for (int draw = 0; draw < kMostDraws; ++draw) {
            for (Ref<GameObject>* layout : layouts) (*layout)->setActive(false);
            placer.start();
            if (placer.number == option) return true;
        }
        return false;
    }
    void expectWithinWalkingReach(const std::vector<GameObject*>& items, int option) {
        for (GameObject* item : items) {
            const Vec3 at = item->transform().position();
            const auto path = engine.engine().navigation().findPath(playerStart, at);
            ASSERT_FALSE(path.empty()) << item->transform().path() << " of option " << option;
            EXPECT_LT(distance(path.back(), at), 1.5f) << item->transform().path();
        }
    }
    TestEngine engine;
    Vec3 playerStart{};
};

TEST_F(EveryOption, OfTheBookPagesHoldsTheEightPagesTheExitDoorAsksFor) {
    auto& placer = engine.get<RandomBookPagePlace>("@Population");
    const Layouts layouts = {&placer.bookPagePlace1,     &placer.bookPagePlace2,
                             &placer.bookPagePlace3,     &placer.bookPagePlace4,
                             &placer.singlePagePlace1_2, &placer.singlePagePlace2_3,
                             &placer.singlePagePlace3_3, &placer.singlePagePlace4_4};
    for (int option = 1; option <= 4; ++option) {
        ASSERT_TRUE(choose(placer, layouts, option)) << "option " << option;
        EXPECT_EQ(present(engine, "bookpage").size(), 8u) << "option " << option;
        expectWithinWalkingReach(present(engine, "bookpage"), option);
    }
}

TEST_F(EveryOption, OfTheKeysHoldsAKeyForEachLockedDoorOutsideTheCellar) {
    constexpr float kCellarCeiling = -3.8f;
    auto& placer = engine.get<RandomKeyPlace>("@Population");
    const Layouts layouts = {&placer.keyPlace1, &placer.keyPlace2, &placer.keyPlace3,
                             &placer.singlekeyPlace1_1};
    const size_t lockedDoors = engine.scene().findAllWithTag("doorLocked").size();
    ASSERT_GT(lockedDoors, 0u);
    for (int option = 1; option <= 3; ++option) {
        ASSERT_TRUE(choose(placer, layouts, option)) << "option " << option;
        const std::vector<GameObject*> keys = present(engine, "key");
        EXPECT_EQ(keys.size(), lockedDoors) << "option " << option;
        for (GameObject* key : keys) {
            EXPECT_GT(key->transform().position().y, kCellarCeiling) << key->transform().path();
        }
        expectWithinWalkingReach(keys, option);
    }
}

// The start-up puts potions away by difficulty, so every potion a layout holds must be one
// it knows of, and every layout as many, or the difficulty would not decide their number.
TEST_F(EveryOption, OfThePotionsHoldsThreeThatTheDifficultyCanPutAway) {
    auto& placer = engine.get<RandomPotionPlace>("@Population");
    const Layouts layouts = {&placer.potionPlace1,         &placer.potionPlace2,
                             &placer.potionPlace3,         &placer.singlepotionPlace1_2,
                             &placer.singlepotionPlace2_3, &placer.singlepotionPlace3_3};
    const auto& startUp = engine.get<WhenScenStarts>("@GameController");
    const std::vector<const GameObject*> known = {
        startUp.potion1_1.get(), startUp.potion2_1.get(), startUp.potion3_1.get(),
        startUp.potion1_2.get(), startUp.potion2_2.get(), startUp.potion3_2.get(),
        startUp.potion1_3.get(), startUp.potion2_3.get(), startUp.potion3_3.get()};
    for (int option = 1; option <= 3; ++option) {
        ASSERT_TRUE(choose(placer, layouts, option)) << "option " << option;
        const std::vector<GameObject*> potions = present(engine, "potion");
        EXPECT_EQ(potions.size(), 3u) << "option " << option;
        for (GameObject* potion : potions) {
            EXPECT_NE(std::find(known.begin(), known.end(), potion), known.end())
                << potion->transform().path();
        }
        expectWithinWalkingReach(potions, option);
    }
}

}  // namespace
}  // namespace velmora::game
