/*
 * Checks the components that draw a number at start and switch on the objects belonging to it. A
 * table describes each placer, a scene is generated from its entry, and one parameterized test
 * loads that scene again and again. Each round compares the objects with the layout for the number
 * drawn, and the numbers are collected to show at the end that the whole range occurs. Scenes run
 * with the candidates both off and on at the start, since placers differ in whether they switch
 * the others off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/setup/RandomBookPagePlace.h"
#include "game/setup/RandomCrowBarPlace.h"
#include "game/setup/RandomFaceScare.h"
#include "game/setup/RandomKeyPlace.h"
#include "game/setup/RandomPotionPlace.h"
#include "game/setup/RandomTriggerPlace.h"
#include "game/setup/RandomVelmoraFly.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;
using Names = std::vector<std::string>;

struct Placement {
    std::string className;
    // Serve both as the component's field names and as the names of the objects those fields refer
    // to.
    Names candidates;
    // Both ends belong to the range, and chosen needs an entry for each value between them.
    int first, last;
    // What each drawn value switches on.
    std::map<int, Names> chosen;
    // Reads the number back from the placer in the running scene, so the test need not control the
    // random draw.
    std::function<int(const GameObject&)> drawn;
    // The scare placements also switch off what was not chosen.
    bool keepsOnlyTheChosen = false;
    bool logsTheDraw = false;
};

// GoogleTest finds this by its name and uses it to print the parameter in its messages, instead of
// dumping the bytes of the struct.
void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.className;
}

// Gives the placer classes one common signature, so that the table can store a reader for each. T
// needs a member called number that converts to int.
template <class T>
int numberOf(const GameObject& placer) {
    return placer.get<T>().number;
}

// In names such as singlePagePlace2_3 the digit after the underscore is the draw that switches the
// object on. Drawing 3 for RandomBookPagePlace thus turns on bookPagePlace3, singlePagePlace2_3
// and singlePagePlace3_3.
const std::vector<Placement> kPlacements = {
    {.className = "RandomKeyPlace",
     .candidates = {"keyPlace1", "keyPlace2", "keyPlace3", "singlekeyPlace1_1"},
     .first = 1,
     .last = 3,
     .chosen = {{1, {"keyPlace1", "singlekeyPlace1_1"}}, {2, {"keyPlace2"}}, {3, {"keyPlace3"}}},
     .drawn = numberOf<RandomKeyPlace>},
    {.className = "RandomBookPagePlace",
     .candidates = {"bookPagePlace1", "bookPagePlace2", "bookPagePlace3", "bookPagePlace4",
                    "singlePagePlace1_2", "singlePagePlace2_3", "singlePagePlace3_3",
                    "singlePagePlace4_4"},
     .first = 1,
     .last = 4,
     .chosen = {{1, {"bookPagePlace1"}},
                {2, {"bookPagePlace2", "singlePagePlace1_2"}},
                {3, {"bookPagePlace3", "singlePagePlace2_3", "singlePagePlace3_3"}},
                {4, {"bookPagePlace4", "singlePagePlace4_4"}}},
     .drawn = numberOf<RandomBookPagePlace>},
    {.className = "RandomPotionPlace",
     .candidates = {"potionPlace1", "potionPlace2", "potionPlace3", "singlepotionPlace1_2",
                    "singlepotionPlace2_3", "singlepotionPlace3_3"},
     .first = 1,
     .last = 3,
     .chosen = {{1, {"potionPlace1"}},
                {2, {"potionPlace2", "singlepotionPlace1_2"}},
                {3, {"potionPlace3", "singlepotionPlace2_3", "singlepotionPlace3_3"}}},
     .drawn = numberOf<RandomPotionPlace>},
    {.className = "RandomCrowBarPlace",
     .candidates = {"crowBarPlace1", "crowBarPlace2", "crowBarPlace3", "crowBarPlace4",
                    "crowBarPlace5", "crowBarPlace6"},
     .first = 1,
     .last = 6,
     .chosen = {{1, {"crowBarPlace1"}},
                {2, {"crowBarPlace2"}},
                {3, {"crowBarPlace3"}},
                {4, {"crowBarPlace4"}},
                {5, {"crowBarPlace5"}},
                {6, {"crowBarPlace6"}}},
     .drawn = numberOf<RandomCrowBarPlace>,
     .logsTheDraw = true},
    {.className = "RandomFaceScare",
     .candidates = {"face1", "face2", "face3"},
     .first = 1,
     .last = 3,
     .chosen = {{1, {"face1"}}, {2, {"face2"}}, {3, {"face3"}}},
     .drawn = numberOf<RandomFaceScare>,
     .keepsOnlyTheChosen = true,
     .logsTheDraw = true},
    {.className = "RandomVelmoraFly",
     .candidates = {"object1", "object2", "object3"},
     .first = 1,
     .last = 3,
     .chosen = {{1, {"object1"}}, {2, {"object2"}}, {3, {"object3"}}},
     .drawn = numberOf<RandomVelmoraFly>,
     .keepsOnlyTheChosen = true,
     .logsTheDraw = true},
    {.className = "RandomTriggerPlace",
     .candidates = {"trigger1", "trigger2", "trigger3"},
     .first = 1,
     .last = 3,
     .chosen = {{1, {"trigger1"}}, {2, {"trigger2"}}, {3, {"trigger3"}}},
     .drawn = numberOf<RandomTriggerPlace>,
     .keepsOnlyTheChosen = true,
     .logsTheDraw = true},
};

// The placer, its candidates by their field names, and a bystander that no placement
// names.
std::string placementScene(const Placement& p, bool candidatesStartActive) {
    std::string fields, candidates;
    const std::string active = candidatesStartActive ? "true" : "false";
    for (const std::string& name : p.candidates) {
        // Adds a field such as face1: "@face1", followed by a comma. The comma left after the last
        // field is allowed in a YAML flow mapping.
        fields += name + ": \"@" + name + "\", ";
        candidates += "  - {name: " + name + ", active: " + active + "}\n";
    }
    return "objects:\n  - name: Placer\n    components: [" + p.className + ": {" + fields +
           "}]\n  - name: Bystander\n" + candidates;
}

size_t linesReading(const Log& log, const std::string& text) {
    size_t count = 0;
    // Compares whole lines, so a drawn 3 is not counted inside a longer message.
    for (const Log::Line& line : log.lines()) count += line.text == text;
    return count;
}

class Population : public ::testing::TestWithParam<Placement> {
  protected:
    // Loads a fresh copy of the scene, lets the placer start, and takes it away again.
    void drawOnce(bool candidatesStartActive) {
        const Placement& p = GetParam();
        // Lines from earlier draws would otherwise be counted in the check of this one.
        engine.log().clear();
        const std::vector<GameObject*> objects =
            engine.load(placementScene(p, candidatesStartActive));
        engine.step();
        const int number = p.drawn(engine.object("@Placer"));
        seen.insert(number);
        // These stop the function on a number outside the range, before chosen.at() would throw
        // for it.
        ASSERT_GE(number, p.first);
        ASSERT_LE(number, p.last);

        const Names& chosen = p.chosen.at(number);
        for (const std::string& name : p.candidates) {
            const bool isChosen = std::find(chosen.begin(), chosen.end(), name) != chosen.end();
            // Most placers only switch objects on, so candidates that began active stay so. When 2
            // is drawn with all active, keyPlace1 stays on, but face1 must go off because
            // RandomFaceScare keeps only the chosen one.
            const bool stays = candidatesStartActive && !p.keepsOnlyTheChosen;
            EXPECT_EQ(engine.object("@" + name).activeSelf(), isChosen || stays)
                << name << " after drawing " << number;
        }
        EXPECT_TRUE(engine.object("@Bystander").activeSelf());
        EXPECT_EQ(linesReading(engine.log(), std::to_string(number)), p.logsTheDraw ? 1u : 0u);

        // The next load uses the same names again, @Placer among them, so this scene has to be
        // gone first.
        for (GameObject* object : objects) engine.scene().destroy(*object);
        engine.step();
    }
    TestEngine engine;
    // Filled over all draws of one placement. GoogleTest builds a new fixture for each test, so it
    // starts empty for the next.
    std::set<int> seen;
};

TEST_P(Population, EveryValueOfTheRangeOccursAndSwitchesOnItsLayout) {
    // Makes 200 draws in all. If they are even and independent, the chance that one of six values
    // never comes up is about 1 in 10^15, so a missing value points to the placer and not to bad
    // luck.
    for (int draw = 0; draw < 100; ++draw) {
        drawOnce(false);
        drawOnce(true);
        // A failed ASSERT only leaves drawOnce, so the loop has to stop itself.
        if (HasFatalFailure()) return;
    }
    std::set<int> range;
    for (int n = GetParam().first; n <= GetParam().last; ++n) range.insert(n);
    // Comparing the sets catches a value that never came up as well as one that does not belong.
    EXPECT_EQ(seen, range);
}

// The class name becomes the test's name, so a class can stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Placements, Population, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return info.param.className; });

}  // namespace
}  // namespace velmora::game
