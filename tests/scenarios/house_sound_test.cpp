// What the player hears in the real house: his steps change with the floor he walks
// onto, the heart is all but silent until a scare quickens it, a scare's sting is in
// his head, and with captions on the sounds that matter are written at the bottom of
// the screen with where they come from.

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "game/audio/Captions.h"
#include "game/player/Footsteps.h"
#include "game/player/HeartBeat.h"
#include "tests/scenarios/house_scene.h"

namespace velmora::game {
namespace {

class SoundInTheHouse : public testing::HouseScene {};

TEST_F(SoundInTheHouse, StepsSoundOfTheFloorOfTheRoomThePlayerWalksInto) {
    struct Room {
        const char* name;
        Vec3 at;
        const char* step;
    };
    const Room rooms[] = {{"kitchen", {130, -2.6f, 84}, "player_step_tile1"},
                          {"bedroom", {119, 0.9f, 72}, "player_step_wood1"},
                          {"cellar", {123, -6.6f, 83}, "player_step_concrete1"},
                          {"hall", {117, -2.6f, 66}, "player_step_wood1"}};
    for (const Room& room : rooms) {
        standAt(room.at);
        const auto& steps = engine.get<Footsteps>("@Player/Head").footstepConcrete;
        ASSERT_FALSE(steps.empty()) << room.name;
        EXPECT_EQ(steps.front().name(), room.step) << room.name;
    }
}

TEST_F(SoundInTheHouse, TheHeartIsFaintUntilAScareAndLoudWhileItRaces) {
    AudioSource& heart = engine.get<AudioSource>("@Player/Heartbeat");
    engine.step();
    const float calm = heart.volume();
    EXPECT_LT(calm, 0.05f);
    engine.get<HeartBeat>("@Player/Heartbeat").seeGhost();
    engine.step();
    EXPECT_GT(heart.volume(), calm * 10);
}

TEST_F(SoundInTheHouse, CaptionsNameTheSoundAndItsDirectionOnlyWhenTurnedOn) {
    Text& words = engine.get<Text>("@Interface/Captions");
    const Transform& ears = camera::main(engine.scene()).transform();
    const auto creakBehind = [&] {
        engine.engine().audio().playClipAtPoint(
            engine.engine().assets().asset<AudioClip>("house_creak"),
            ears.position() - ears.forward() * 4.0f);
        engine.step(2);
    };
    creakBehind();
    EXPECT_EQ(words.text, "") << "off by default";
    engine.engine().audio().setCaptions(true);
    creakBehind();
    EXPECT_NE(words.text.find("A creak, behind"), std::string::npos) << words.text;
    engine.stepSeconds(3.5f);
    EXPECT_EQ(words.text.find("A creak"), std::string::npos) << "gone after a while";
}

// A scare's sting is the player's own: it sounds in his head wherever he walks, while
// the house's sounds stay where they happen.
TEST_F(SoundInTheHouse, AStingPlaysInThePlayersHeadAndAHouseSoundInTheRoom) {
    standAt({119, 0.9f, 72});
    const Vec3 ears = camera::main(engine.scene()).transform().position();
    EXPECT_LT(distance(engine.object("@Sound/ScareSounds").transform().position(), ears), 0.05f);
    GameObject& sting = engine.engine().audio().playClipAtPoint(
        engine.engine().assets().asset<AudioClip>("scare_sting"),
        engine.object("@Sound/ScareSounds").transform().position());
    GameObject& creak = engine.engine().audio().playClipAtPoint(
        engine.engine().assets().asset<AudioClip>("house_creak"), ears + Vec3{3, 0, 0});
    EXPECT_FALSE(sting.get<AudioSource>().spatial);
    EXPECT_TRUE(creak.get<AudioSource>().spatial);
}

TEST(DirectionWords, SayWhereASoundIsAsTheListenerFacesIt) {
    struct Case {
        Vec3 forward;
        Vec3 position;
        const char* words;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 5}, "ahead"},
        {{0, 0, 1}, {0, 0, -5}, "behind"},
        {{0, 0, 1}, {5, 0, 0}, "to the right"},
        {{0, 0, 1}, {-5, 0, 1}, "to the left"},
        {{1, 0, 0}, {0, 0, -5}, "to the right"},
        {{0, -0.7f, 0.7f}, {0, 3, 4}, "ahead, above"},
        {{0, 0, 1}, {0.5f, -4, 0.5f}, "close by, below"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directionWords({0, 0, 0}, c.forward, c.position), c.words)
            << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

}  // namespace
}  // namespace velmora::game
