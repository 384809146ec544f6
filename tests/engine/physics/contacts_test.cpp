#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::ContactRecorder;
using testing::TestEngine;

// A floor, a gate volume across the way, a crate that sits in the gate without
// moving, and a player capsule that walks through.
constexpr const char* kCorridor = R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [20, 1, 40]}, ContactRecorder: {}]
  - name: Gate
    position: [0, 1, 5]
    components: [BoxCollider: {isTrigger: true, size: [4, 2, 1]}, ContactRecorder: {}]
  - name: Crate
    position: [1.5, 0.5, 5]
    components: [BoxCollider: {}]
  - name: Player
    tag: Player
    components: [CharacterController: {center: [0, 1, 0], radius: 0.4}, ContactRecorder: {}]
)";

class Contacts : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.registry().add<ContactRecorder>("ContactRecorder");
        engine.load(kCorridor);
    }
    ContactRecorder& heard(const std::string& path) { return engine.get<ContactRecorder>(path); }
    CharacterController& player() { return engine.get<CharacterController>("@Player"); }
    // Frames of walking along +z at `speed`.
    void walk(int frames, float speed = 3) {
        for (int i = 0; i < frames; ++i) {
            engine.step();
            player().simpleMove({0, 0, speed});
        }
    }
    TestEngine engine;
};

TEST_F(Contacts, WalkingThroughATriggerEntersAndLeavesOnceOnBothSides) {
    walk(240);  // 12 units: well past the gate
    EXPECT_GT(player().transform().position().z, 10);
    for (const char* side : {"@Gate", "@Player"}) {
        SCOPED_TRACE(side);
        const std::string other = std::string(side) == "@Gate" ? "Player" : "Gate";
        EXPECT_EQ(heard(side).count("triggerEnter:" + other), 1);
        EXPECT_EQ(heard(side).count("triggerExit:" + other), 1);
    }
    // Neither the crate nor the floor moves by itself, so they never meet the gate.
    EXPECT_EQ(heard("@Gate").heard.size(), 2u);
}

TEST_F(Contacts, TheTriggerIsEnteredOnlyOnceThePlayerReachesIt) {
    // The capsule's front is 0.4 ahead of its centre, the gate's near face at z 4.5.
    walk(60);  // 3 units
    EXPECT_EQ(heard("@Gate").count("triggerEnter:Player"), 0);
    walk(26);  // about 4.3 units in all
    EXPECT_EQ(heard("@Gate").count("triggerEnter:Player"), 1);
    EXPECT_EQ(heard("@Gate").count("triggerExit:Player"), 0);
}

// The crate sits in the gate unheard until something makes it a body that moves, and is
// heard leaving when that goes again; each way of moving it is found as it comes and goes.
TEST_F(Contacts, AStillBodyInATriggerIsMetOnceItMovesAndLeftOnceItStops) {
    struct Way {
        const char* name;
        std::function<void(GameObject& crate)> give;
        std::function<void(GameObject& crate)> takeBack;
    };
    GameObject& carrier = engine.scene().createObject("Carrier");
    carrier.transform().setPosition({1.5f, 0.5f, 5});
    carrier.add<Rigidbody>().isKinematic = true;
    const Way ways[] = {
        {"a kinematic rigid body added",
         [](GameObject& crate) { crate.add<Rigidbody>().isKinematic = true; },
         [](GameObject& crate) { crate.scene().destroy(crate.get<Rigidbody>()); }},
        {"put under a moving parent",
         [&](GameObject& crate) { crate.transform().setParent(&carrier.transform()); },
         [](GameObject& crate) { crate.transform().setParent(nullptr); }},
    };
    GameObject& crate = engine.object("@Crate");
    ContactRecorder& gate = heard("@Gate");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        gate.heard.clear();
        engine.step(3);
        EXPECT_TRUE(gate.heard.empty());
        way.give(crate);
        engine.step(2);
        EXPECT_EQ(gate.heard, (std::vector<std::string>{"triggerEnter:Crate"}));
        way.takeBack(crate);
        engine.step(2);
        EXPECT_EQ(gate.heard,
                  (std::vector<std::string>{"triggerEnter:Crate", "triggerExit:Crate"}));
    }
}

// Moved by game code in one go, by itself or by the object it stands on, the player is
// met where it lands and left where it was.
TEST_F(Contacts, ATeleportedBodyIsMetWhereItLands) {
    GameObject& lift = engine.scene().createObject("Lift");
    Transform& walker = player().transform();
    walker.setParent(&lift.transform());
    const std::function<void(Vec3)> teleports[] = {
        [&](Vec3 to) { walker.setPosition(to); },
        [&](Vec3 to) { lift.transform().setPosition(to - walker.localPosition()); },
    };
    ContactRecorder& gate = heard("@Gate");
    for (const auto& teleport : teleports) {
        gate.heard.clear();
        teleport({0, 0.1f, 5});
        engine.step(2);  // a frame is shorter than a fixed step
        EXPECT_EQ(gate.heard, (std::vector<std::string>{"triggerEnter:Player"}));
        teleport({0, 0.1f, -5});
        engine.step(2);
        EXPECT_EQ(gate.heard,
                  (std::vector<std::string>{"triggerEnter:Player", "triggerExit:Player"}));
    }
}

// Nothing moves by itself, but the gate comes over the player standing beside it in each
// way game code can bring a still volume somewhere else: every one is met, although a
// step looks only at the still bodies it hears have changed.
TEST(StillTriggers, AGateBroughtOverAStandingPlayerMeetsItHoweverItGotThere) {
    struct Case {
        const char* how;
        std::function<void(GameObject& gate, GameObject& frame, TestEngine&)> bring;
    };
    const Case cases[] = {
        {"resized",
         [](GameObject& gate, GameObject&, TestEngine&) {
             gate.get<BoxCollider>().setSize({4, 2, 9});
         }},
        {"recentred",
         [](GameObject& gate, GameObject&, TestEngine&) {
             gate.get<BoxCollider>().setCenter({0, 0, -3});
         }},
        {"moved",
         [](GameObject& gate, GameObject&, TestEngine&) {
             gate.transform().setPosition({0, 1, 2});
         }},
        {"its parent moved",
         [](GameObject&, GameObject& frame, TestEngine&) {
             frame.transform().setPosition({0, 0, -3});
         }},
        {"its parent squashed",
         [](GameObject&, GameObject& frame, TestEngine&) {
             frame.transform().setLocalScale({1, 1, 0.4f});
         }},
        {"put under another parent",
         [](GameObject& gate, GameObject&, TestEngine& t) {
             GameObject& shelf = t.scene().createObject("Shelf");
             shelf.transform().setPosition({0, 0, -3});
             gate.transform().setParent(&shelf.transform(), false);
         }},
        {"switched off, moved and on",
         [](GameObject& gate, GameObject&, TestEngine&) {
             gate.get<BoxCollider>().setEnabled(false);
             gate.transform().setPosition({0, 1, 2});
             gate.get<BoxCollider>().setEnabled(true);
         }},
        {"put away, moved and back",
         [](GameObject& gate, GameObject&, TestEngine&) {
             gate.setActive(false);
             gate.transform().setPosition({0, 1, 2});
             gate.setActive(true);
         }},
        {"given a second volume",
         [](GameObject& gate, GameObject&, TestEngine&) {
             auto& more = gate.add<BoxCollider>();
             more.setTrigger(true);
             more.setCenter({0, 0, -3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TestEngine t;
        t.registry().add<ContactRecorder>("ContactRecorder");
        t.load(kCorridor);
        GameObject& frame = t.scene().createObject("Frame");
        GameObject& gate = t.object("@Gate");
        gate.transform().setParent(&frame.transform());
        t.get<CharacterController>("@Player").transform().setPosition({0, 0.1f, 2});
        t.step(3);
        ContactRecorder& heard = t.get<ContactRecorder>("@Frame/Gate");
        EXPECT_TRUE(heard.heard.empty());
        c.bring(gate, frame, t);
        t.step(2);
        EXPECT_EQ(heard.heard, (std::vector<std::string>{"triggerEnter:Player"}));
    }
}

// A moving crate set down beside a still volume, straight or turned corner first: it is met
// only when the two really overlap, by a little or deep inside, and not when a sliver of
// air is left between them.
TEST(BoxTriggers, AreEnteredOnlyWhenTheBoxesOverlap) {
    struct Case {
        const char* where;
        float x;    // the crate's centre; the volume's face is at x 1
        float yaw;  // degrees
        bool met;
    };
    const float corner = std::sqrt(0.5f);  // how far a turned crate's corner reaches
    const Case cases[] = {
        {"face to face, just apart", 1.55f, 0, false},
        {"face to face, just overlapping", 1.45f, 0, true},
        {"deep inside", 0.5f, 0, true},
        {"corner first, just short", 1 + corner + 0.05f, 45, false},
        {"corner first, just in", 1 + corner - 0.05f, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestEngine t;
        t.registry().add<ContactRecorder>("ContactRecorder");
        t.load(R"(
objects:
  - name: Volume
    components: [BoxCollider: {isTrigger: true, size: [2, 2, 2]}, ContactRecorder: {}]
  - name: Crate
    position: [5, 0, 0]
    components: [BoxCollider: {}, Rigidbody: {isKinematic: true}]
)");
        t.step(2);
        Transform& crate = t.object("@Crate").transform();
        crate.setPosition({c.x, 0, 0});
        crate.setEulerAngles({0, c.yaw, 0});
        t.step(2);
        const auto& heard = t.get<ContactRecorder>("@Volume").heard;
        EXPECT_EQ(heard, c.met ? std::vector<std::string>{"triggerEnter:Crate"}
                               : std::vector<std::string>{});
    }
}

TEST_F(Contacts, CollisionsBetweenTwoCollidersSwitchOffAndOnAgain) {
    GameObject& wall = engine.scene().createObject("Wall");
    wall.transform().setPosition({0, 1, 3});
    BoxCollider& box = wall.add<BoxCollider>();
    box.setSize({4, 2, 0.2f});
    engine.step();
    walk(60);
    EXPECT_NEAR(player().transform().position().z, 3 - 0.1f - 0.4f - player().skinWidth, 0.02f);
    EXPECT_GT(heard("@Player").count("controllerHit:Wall"), 0);

    Physics& physics = engine.engine().physics();
    physics.ignoreCollision(player(), box);
    EXPECT_TRUE(physics.collisionIgnored(box, player()));
    walk(40);
    EXPECT_GT(player().transform().position().z, 4);

    physics.ignoreCollision(player(), box, false);
    player().transform().setPosition({0, 0, 0});
    engine.step();
    walk(60);
    EXPECT_LT(player().transform().position().z, 2.6f);
}

// A wall made a volume stops nobody and is entered; made solid again, it stops the player.
TEST_F(Contacts, AColliderMadeATriggerAndBackChangesWhatItDoes) {
    GameObject& wall = engine.scene().createObject("Wall");
    wall.transform().setPosition({0, 1, 3});
    wall.add<ContactRecorder>();
    BoxCollider& box = wall.add<BoxCollider>();
    box.setSize({4, 2, 0.2f});
    engine.step();
    box.setTrigger(true);
    walk(90);
    EXPECT_GT(player().transform().position().z, 4);
    EXPECT_EQ(heard("@Wall").count("triggerEnter:Player"), 1);

    box.setTrigger(false);
    player().transform().setPosition({0, 0, 0});
    engine.step();
    walk(60);
    EXPECT_LT(player().transform().position().z, 2.6f);
}

TEST_F(Contacts, ARigidBodyLandingOnTheFloorEntersStaysAndLeaves) {
    GameObject& ball = engine.scene().createObject("Ball");
    ball.transform().setPosition({5, 1, 0});
    ball.add<SphereCollider>();
    ball.add<Rigidbody>();
    auto& recorder = ball.add<ContactRecorder>();
    engine.stepSeconds(2);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(recorder.count("collisionEnter:Floor"), 1);
    EXPECT_EQ(heard("@Floor").count("collisionEnter:Ball"), 1);
    EXPECT_GT(recorder.count("collisionStay:Floor"), 10);

    ball.transform().setPosition({5, 5, 0});
    engine.step(3);
    EXPECT_EQ(recorder.count("collisionExit:Floor"), 1);
    EXPECT_EQ(heard("@Floor").count("collisionExit:Ball"), 1);
}

}  // namespace
}  // namespace velmora
