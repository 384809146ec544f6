/*
 * Plays through scripted scares by putting a body into a trigger box and watching which objects
 * appear, vanish, animate or make a sound. A test builds a scene from the common player, hunter
 * and sounds plus its own objects, fires the trigger, then steps the clock to just before and just
 * after a deadline and compares. Walking into a trigger itself takes three frames, about 0.05
 * seconds, which the waiting times have to allow for. The scene must be built before any helper is
 * used, since they look objects up by path in the engine the fixture owns.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/animation.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "game/monster/NPCMovement.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/LookAtVelmoraFamily.h"
#include "game/scares/SeeVelmoraMom.h"
#include "game/scares/SetPlayerPosAndRot.h"
#include "tests/game/player/player_rig.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The player at the origin on a floor, with his stick and look pad; a hunter parked far
// away who can be walked into triggers like him; the scare sounds.
std::string apparitionScene(const std::string& extra) {
    // The extra objects join the same YAML list, so they must be indented by two spaces like the
    // ones here. The clip names given to PlaySounds are the names that tests later pass to
    // sounding().
    return "objects:" + test::playerYaml() + test::interfaceYaml() + R"(
  - name: Hunter
    tag: Enemy
    position: [50, 50, 50]
    components: [Rigidbody: {isKinematic: true, useGravity: false}, SphereCollider: {radius: 0.4}]
  - name: ScareSounds
    position: [0, 3, 0]
    components:
      - PlaySounds: {seeSound: scare_sting, walkSound: ghost_steps, tavlaHead: picture_fall, standVelmora: ghost_scream}
)" + extra;
}

class Apparition : public ::testing::Test {
  protected:
    void build(const std::string& extra) {
        t.load(apparitionScene(extra));
        // Runs a first frame, so that what the components prepare at their start is done before a
        // test looks at it or moves anyone.
        t.step();
    }
    // Puts a body at `to` and lets the physics notice.
    void walk(const std::string& body, Vec3 to) {
        // A jump, not a walk: nothing between the old and the new place is touched. The three
        // frames give the physics time to report the overlap and the trigger time to react.
        t.object(body).transform().setPosition(to);
        t.step(3);
    }
    void enter(const std::string& trigger, const std::string& body = "@Player") {
        // Looks the trigger up at the time of the call, so a moving one is met where it is now.
        // The trigger must still exist.
        walk(body, t.object(trigger).transform().position());
    }
    // The spot lies clear of the boxes at z 5 and z 10, which reach to z 11 at most. A body has to
    // be taken out before a second enter() can count as a new entry.
    void leave(const std::string& body = "@Player") { walk(body, {0, 1, 20}); }

    bool exists(const std::string& path) { return bool(t.scene().findPath(path)); }
    // Reads the object's own switch and ignores its parents, so a child can be active here while a
    // parent is switched off.
    bool active(const std::string& path) { return t.object(path).activeSelf(); }
    // Not the opposite of free(): with only the controller or only the look pad switched off, both
    // return false. Tests therefore expect one of them to be true rather than the other to be
    // false.
    bool frozen() {
        return !t.get<FPSControllerNEW>("@Player").enabled() && !active("@Canvas/LookPad");
    }
    bool free() {
        return t.get<FPSControllerNEW>("@Player").enabled() && active("@Canvas/LookPad");
    }
    bool playing(const std::string& figure, const std::string& clip) {
        return t.get<Animation>(figure).isPlaying(clip);
    }
    // Sounds that began at a point in the last tenth of a second, by clip name.
    int sounding(const std::string& clip) {
        int count = 0;
        for (AudioSource* s : t.scene().findObjectsOfType<AudioSource>()) {
            // The tenth of a second is wider than the 0.05 seconds enter() uses, so a sound begun
            // by the trigger still counts right afterwards, while one from an earlier step of the
            // test has dropped out.
            const bool fresh = s->isPlaying() && s->time() < 0.1f;
            // The clip is tested before its name is read, since a source may have none.
            if (s->temporary && s->clip && s->clip.name() == clip && fresh) ++count;
        }
        return count;
    }
    bool warned() {
        for (const Log::Line& line : t.log().lines()) {
            // Every level except Debug counts, so a test that expects no warning also fails on
            // errors and on any other message above or beside it.
            if (line.level != Log::Level::Debug) return true;
        }
        return false;
    }

    TestEngine t;
};

// --- The flashes of a figure ---------------------------------------------------------

struct Flash {
    const char* component;
    const char* clip;   // the figure's clip
    const char* sound;  // "" for none
    // Time from the trigger to the removal of the figure.
    float seconds;
    // Whether the trigger is destroyed together with the figure; if not, it stays and must do
    // nothing more.
    bool triggerGoes;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Flash. Without it a failing case would be listed as raw bytes.
void PrintTo(const Flash& flash, std::ostream* out) {
    *out << flash.component;
}

// One scene serves all rows, so the figure has the children Girl, Arm and Head whichever component
// is tested. The clip does not play by itself; otherwise the check that the hunter starts nothing
// would fail.
std::string flashScene(const Flash& flash) {
    return std::string(R"(
  - name: Figure
    position: [0, 0, 10]
    components:
      - Animation: {clip: )") +
           flash.clip + R"(, playAutomatically: false}
    children:
      - {name: Girl}
      - {name: Arm}
      - {name: Head}
  - name: Trigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - )" +
           flash.component +
           R"(: {animationHolder: "@Figure", soundHolder: "@ScareSounds"}
)";
}

class Flashes : public Apparition, public ::testing::WithParamInterface<Flash> {};

TEST_P(Flashes, OnlyThePlayerShowsTheFigureWhichGoesAfterItsTimeAndNeverComesBack) {
    const Flash flash = GetParam();
    build(flashScene(flash));
    // The hunter has to go first, as the player's visit uses the scare up. He is left inside the
    // box, so the player's entry must also work while another body is in there.
    enter("@Trigger", "@Hunter");
    EXPECT_FALSE(t.get<Animation>("@Figure").isPlaying());
    EXPECT_EQ(sounding(flash.sound), 0);

    enter("@Trigger");
    EXPECT_TRUE(playing("@Figure", flash.clip));
    EXPECT_EQ(sounding(flash.sound), *flash.sound ? 1 : 0);
    // With the 0.05 seconds from enter(), a figure due after 1 second is checked at about 0.9,
    // where it must still exist, and again at about 1.1, where it must be gone.
    t.stepSeconds(flash.seconds - 0.15f);
    EXPECT_TRUE(exists("@Figure"));
    t.stepSeconds(0.2f);
    EXPECT_FALSE(exists("@Figure"));
    EXPECT_EQ(exists("@Trigger"), !flash.triggerGoes);

    // A destroyed trigger cannot be entered again, so such a row ends here.
    if (flash.triggerGoes) return;
    leave();
    enter("@Trigger");
    EXPECT_EQ(sounding(flash.sound), 0);
    // On the second visit the component still refers to a figure that was destroyed, and must cope
    // with that without logging a complaint.
    EXPECT_FALSE(warned());
}

// The component name becomes the test's suffix, so it has to be unique and made of letters, digits
// or underscores. It need not match the clip: TriggerVelmoraHead plays VelmoraHeadCellar.
INSTANTIATE_TEST_SUITE_P(
    Family, Flashes,
    ::testing::Values(Flash{"VelmoraArm", "VelmoraArm", "picture_fall", 1, false},
                      Flash{"VelmoraDoor", "VelmoraDoor", "scare_sting", 1, false},
                      Flash{"VelmoraWalk", "VelmoraWalk", "ghost_steps", 2, false},
                      Flash{"TriggerVelmoraHead", "VelmoraHeadCellar", "", 2, false},
                      Flash{"HeadTavlaTrigger", "HeadTavla", "picture_fall", 2, true}),
    [](const auto& info) { return std::string(info.param.component); });

TEST_F(Apparition, TheStandingGirlTurnsFlashesHerFaceForATenthAndGoes) {
    build(R"(
  - name: Figure
    position: [0, 0, 10]
    components: [Animation: {clips: [turnaround], playAutomatically: false}]
    children: [{name: Girl}]
  - {name: Face, active: false}
  - name: Trigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - VelmoraStandScript: {animationHolder: "@Figure", soundHolder: "@ScareSounds", face: "@Face"}
)");
    enter("@Trigger");
    EXPECT_TRUE(playing("@Figure", "turnaround"));
    EXPECT_EQ(sounding("ghost_scream"), 1);
    // Counted from the jump into the box, the face is still hidden at about 0.30 seconds, visible
    // at 0.38 and hidden again at 0.48, by which time the figure is destroyed.
    t.stepSeconds(0.25f);
    EXPECT_FALSE(active("@Face"));
    t.stepSeconds(0.08f);
    EXPECT_TRUE(active("@Face"));
    t.stepSeconds(0.1f);
    EXPECT_FALSE(active("@Face"));
    EXPECT_FALSE(exists("@Figure"));
}

TEST_F(Apparition, AHiddenHeadComesOutForThreeSecondsAndTakesItsTriggerAlongBackIn) {
    build(R"(
  - name: Head
    active: false
    components: [Animation: {clips: [VelmoraHeadAnim2], playAutomatically: false}]
  - name: Trigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - VelmoraTriggerScript: {animationHolder: "@Head", soundHolder: "@ScareSounds", trigger: "@Trigger"}
)");
    enter("@Trigger");
    EXPECT_TRUE(active("@Head"));
    EXPECT_TRUE(playing("@Head", "VelmoraHeadAnim2"));
    // Together with enter() this looks at about 2.95 seconds and then at 3.1, on either side of
    // the three seconds. Head and trigger are expected to be switched off, so active() is asked
    // and not exists().
    t.stepSeconds(2.9f);
    EXPECT_TRUE(active("@Head"));
    t.stepSeconds(0.15f);
    EXPECT_FALSE(active("@Head"));
    EXPECT_FALSE(active("@Trigger"));
}

TEST_F(Apparition, TheMothersHeadDropsOnceAndIsClearedAwayFourSecondsLater) {
    build(R"(
  - name: MomHead
    active: false
    components:
      - Animation: {clips: [HeadAnim2], playAutomatically: false}
      - DestroyHead: {head: "@MomHead"}
  - name: Trigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - triggerMomHead: {animationHolder: "@MomHead", soundHolder: "@ScareSounds", activateHead: "@MomHead"}
)");
    enter("@Trigger");
    EXPECT_TRUE(active("@MomHead"));
    EXPECT_TRUE(playing("@MomHead", "HeadAnim2"));
    // The trigger's removal is checked one frame after the entry. That frame counts too: the head
    // is looked at after about 3.87 seconds and again after 4.17.
    t.step();
    EXPECT_FALSE(exists("@Trigger"));
    t.stepSeconds(3.8f);
    EXPECT_TRUE(exists("@MomHead"));
    t.stepSeconds(0.3f);
    EXPECT_FALSE(exists("@MomHead"));
}

TEST_F(Apparition, APairOfSwitchesShowsAndHidesTheGirlOnEveryPass) {
    build(R"(
  - {name: Girl, active: false}
  - name: Show
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - TriggerVelmoraActive: {velmora: "@Girl"}
  - name: Hide
    position: [0, 1, 10]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - TriggerVelmoraInActive: {velmora: "@Girl"}
)");
    enter("@Show", "@Hunter");
    EXPECT_FALSE(active("@Girl"));
    // The second pass shows that neither switch is used up by the first. The boxes span z 4 to 6
    // and z 9 to 11, so jumping to one takes the player out of the other and makes the next visit
    // a new entry.
    for (int pass = 0; pass < 2; ++pass) {
        enter("@Show");
        EXPECT_TRUE(active("@Girl")) << pass;
        enter("@Hide");
        EXPECT_FALSE(active("@Girl")) << pass;
    }
}

// --- The head on the floor -------------------------------------------------------------

class FloorHead : public Apparition {
  protected:
    // The height of 1.7 is the body's centre at 1 plus the head's 0.7, which puts the sphere in
    // the ray through the middle of the screen. Its front is at 4 - 0.3 = 3.7, and so 3.4 from the
    // ray's start, within the limit of five.
    void SetUp() override {
        // The camera looks along +z from 1.7 high; the head lies straight ahead.
        build(R"(
  - name: HeadFloor
    tag: Head
    position: [0, 1.7, 4]
    components: [SphereCollider: {radius: 0.3}]
  - {name: HeadFace, active: false}
  - {name: Border, active: false}
  - name: Taps
    components:
      - TapHead: {headFloor: "@HeadFloor", headFace: "@HeadFace", ScreenBorder: "@Border", playerSound: "@ScareSounds"}
)");
    }
    void tapMiddle() { t.tap(t.screenMiddle()); }
};

TEST_F(FloorHead, ATapWithinFiveUnitsShowsTheFaceAndBorderForTwoSeconds) {
    tapMiddle();
    EXPECT_FALSE(exists("@HeadFloor"));
    EXPECT_TRUE(active("@HeadFace"));
    EXPECT_TRUE(active("@Border"));
    t.stepSeconds(1.9f);
    EXPECT_TRUE(active("@HeadFace"));
    t.stepSeconds(0.15f);
    EXPECT_FALSE(active("@HeadFace"));
    EXPECT_FALSE(active("@Border"));
}

TEST_F(FloorHead, ATapFromFartherAwayDoesNothing) {
    // The ray starts on the camera's near plane, 0.3 ahead of it.
    t.object("@HeadFloor").transform().setPosition({0, 1.7f, 6});
    // Moving the transform does not by itself move the collider the ray is tested against. Without
    // this the tap could still hit the sphere at its old place. At the new one the hit is 6 - 0.3
    // - 0.3 = 5.4 away, beyond five.
    t.engine().physics().syncTransforms();
    tapMiddle();
    EXPECT_TRUE(exists("@HeadFloor"));
    EXPECT_FALSE(active("@HeadFace"));
}

// --- The crawl ----------------------------------------------------------------------

class Crawl : public Apparition {
  protected:
    void SetUp() override {
        build(R"(
  - {name: Stop, active: false}
  - {name: Attack, active: false}
  - {name: Black, active: false}
  - {name: CrawlFace}
  - {name: Velmora, active: false}
  - name: AttackEnd
    components:
      - VelmoraCrawlAttackEnd:
          velmoraCrawlAttack: "@Attack"
          blackScreen: "@Black"
          velmoraCrawlFace: "@CrawlFace"
          velmora: "@Velmora"
          stopMovement: "@Player"
          touchArea: "@Canvas/LookPad"
          crawlSound: ghost_scream
  # She crawls along the lane's +z, from far away.
  - name: Lane
    position: [0, 1, 30]
    children:
      - name: Crawler
        active: false
        components:
          - Animation: {clip: Crawling}
          - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
          - TriggerCrawlVelmora: {stopVelmora: "@Stop", EndCrawl: "@AttackEnd", crawlAnimation: "@Lane/Crawler"}
        children: [{name: Girl}]
)");
        // The crawler is loaded switched off and woken here, so her seven seconds start at a known
        // frame, after the objects she refers to have been set up.
        t.object("@Lane/Crawler").setActive(true);
        t.step();
    }
};

TEST_F(Crawl, ReachedInTimeSheFreezesThePlayerForFourSecondsThenIsLoose) {
    EXPECT_FLOAT_EQ(t.get<Animation>("@Lane/Crawler")["Crawling"].speed, 1.3f);
    // She keeps crawling during the three frames of the entry, but the box is two units long, so
    // the player is still inside when the physics looks.
    enter("@Lane/Crawler");
    EXPECT_TRUE(active("@Attack"));
    EXPECT_TRUE(frozen());
    EXPECT_EQ(sounding("ghost_scream"), 1);
    EXPECT_FALSE(exists("@Lane/Crawler"));
    // About 3.75 seconds in, he is still held and the face shows. At 3.9 the black screen has
    // replaced the face, and at 4.1 the black screen is gone and he can move.
    t.stepSeconds(3.7f);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(active("@CrawlFace"));
    t.stepSeconds(0.15f);
    EXPECT_TRUE(active("@Black"));
    EXPECT_FALSE(active("@CrawlFace"));
    t.stepSeconds(0.2f);
    EXPECT_TRUE(free());
    EXPECT_TRUE(active("@Velmora"));
    EXPECT_FALSE(active("@Black"));
    // Brings the total to about 8.1 seconds, past the seven at which an unreached crawler gives
    // up. Stop must remain off, so being reached has to end that countdown.
    t.stepSeconds(4);
    EXPECT_FALSE(active("@Stop"));
}

TEST_F(Crawl, NotReachedInSevenSecondsSheGivesUpAndNeverAttacks) {
    t.stepSeconds(6.9f);
    EXPECT_FALSE(active("@Stop"));
    t.stepSeconds(0.15f);
    EXPECT_TRUE(active("@Stop"));
    // Her removal is checked one frame after Stop has come on. The player never left the origin,
    // so nothing but the timeout can have ended the crawl.
    t.step();
    EXPECT_FALSE(exists("@Lane/Crawler"));
    EXPECT_FALSE(active("@Attack"));
    EXPECT_TRUE(free());
}

// --- The mother's bed -------------------------------------------------------------------

class Bed : public Apparition {
  protected:
    // The two triggers form a chain: BedTrigger is a child of the inactive MomBed, which the door
    // trigger switches on. A test that wants the bed therefore has to enter the door trigger
    // first.
    void SetUp() override {
        build(R"(
  - name: Door
    components: [Animation: {clips: [DoorClosed], playAutomatically: false}]
    children: [{name: Leaf, tag: doorOpen}]
  - name: MomBed
    active: false
    children:
      - name: Mom
        children:
          - name: Face
            components: [MeshRenderer: {}]
      - name: BedTrigger
        position: [0, 1, 10]
        components:
          - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
          - TriggerMomBed: {mom: "@MomBed/Mom", velmoraFace: "@VelmoraFace", stopMovement: "@Player", touchArea: "@Canvas/LookPad", velmora: "@Velmora"}
  # The face outlives the head component, so a second visit still finds it.
  - name: VelmoraFace
    active: false
    children:
      - name: Head
        components:
          - VelmoraHead: {stopMovement: "@Player", touchArea: "@Canvas/LookPad", velmora: "@Velmora", headLjud: ghost_scream}
  - {name: Velmora}
  - name: DoorTrigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - TriggerHead: {animationHolder: "@Door", doorClosedLjud: picture_fall, door: "@Door/Leaf", momBed: "@MomBed", Texture: screen_face, maerwenFace: "@MomBed/Mom/Face"}
)");
    }
};

TEST_F(Bed, TheDoorSlamsShutByItselfAndTheBedIsMadeReady) {
    enter("@DoorTrigger");
    EXPECT_TRUE(playing("@Door", "DoorClosed"));
    EXPECT_EQ(sounding("picture_fall"), 1);
    // The new tag goes on the leaf, while the animation plays on its parent. Anything that looks
    // for doorOpen no longer finds this door.
    EXPECT_EQ(t.object("@Door/Leaf").tag(), "selfClosedDoor");
    EXPECT_TRUE(active("@MomBed"));
    EXPECT_EQ(t.get<MeshRenderer>("@MomBed/Mom/Face").material.mainTexture.name(), "screen_face");
    EXPECT_FALSE(exists("@DoorTrigger"));
}

TEST_F(Bed, TheFaceHoldsThePlayerThreeSecondsAndASecondVisitDoesNotFreezeHimAgain) {
    enter("@DoorTrigger");
    enter("@MomBed/BedTrigger");
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(active("@VelmoraFace"));
    EXPECT_FALSE(active("@Velmora"));
    EXPECT_EQ(sounding("ghost_scream"), 1);
    // From the jump to the bed, the mother is gone at about 1.1 seconds, the player is still held
    // at 2.95 and is free again at 3.1.
    t.stepSeconds(1.05f);
    EXPECT_FALSE(exists("@MomBed/Mom"));
    t.stepSeconds(1.85f);
    EXPECT_TRUE(frozen());
    t.stepSeconds(0.15f);
    EXPECT_TRUE(free());
    EXPECT_TRUE(active("@Velmora"));
    EXPECT_FALSE(exists("@VelmoraFace/Head"));

    leave();
    enter("@MomBed/BedTrigger");
    // Longer than the three seconds of the first hold. The head component was destroyed after the
    // first visit, so nothing would be left to release a player frozen by the second.
    t.stepSeconds(4);
    EXPECT_TRUE(free());
    EXPECT_TRUE(active("@Velmora"));
}

// --- The mother jumps out ---------------------------------------------------------------

TEST_F(Apparition, TheMotherJumpsOutTurnsThePlayerPartWayToHerAndTheTriggerGoes) {
    build(R"(
  - name: Mother
    active: false
    position: [5, 1.7, 5]
    components: [Animation: {clip: Take001}]
  - name: Trigger
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - VelmoraMomAttack: {velmoraMom: "@Mother", playerScript: "@Player"}
)");
    // Added in code because the player's YAML has a fixed list of components. Target, speed and
    // sound must be filled in before the next frame is stepped.
    t.object("@Player").addComponent(std::make_unique<SeeVelmoraMom>(), "SeeVelmoraMom");
    SeeVelmoraMom& look = t.get<SeeVelmoraMom>("@Player");
    look.target = t.object("@Mother").transform();
    look.speed = 12;
    look.velmoraMomPopUp = t.engine().assets().asset<AudioClip>("ghost_scream");
    // The state is looked up as "Take 001", with a space, although the YAML names the clip
    // Take001. Its speed is already set while the mother is still hidden and nobody has entered.
    EXPECT_FLOAT_EQ(t.get<Animation>("@Mother")["Take 001"].speed, 1.1f);

    enter("@Trigger");
    EXPECT_TRUE(active("@Mother"));
    EXPECT_TRUE(playing("@Mother", "Take 001"));
    EXPECT_EQ(sounding("ghost_scream"), 1);
    // From the middle of the box she stands straight along +x, which is a yaw of 90. After three
    // frames he must have begun to turn but be less than halfway there, which rules out a snap to
    // the target.
    const float yaw = t.object("@Player").transform().eulerAngles().y;
    EXPECT_GT(yaw, 5);
    EXPECT_LT(yaw, 45);
    // The trigger must last to about 1.3 seconds after the jump and be gone by 1.4.
    t.stepSeconds(1.25f);
    EXPECT_TRUE(exists("@Trigger"));
    t.stepSeconds(0.1f);
    EXPECT_FALSE(exists("@Trigger"));
}

// --- Stalker control and the end of a stalker level ---------------------------------------

TEST_F(Apparition, TheStalkersFloorHoldsTheLastHeightToldAndStopSendsHerThere) {
    build(R"(
  - name: Stalker
    components: [NPCMovement: {enabled: false, teleportPositionY: -2, teleportPositionXmin: 30, teleportPositionXmax: 31, teleportPositionZmin: 30, teleportPositionZmax: 31}]
    children: [{name: Body, active: false}]
  - name: Start
    position: [0, 1, 5]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - VelmoraStartScript: {velmoraVisible: "@Stalker/Body", velmoraActive: "@Stalker"}
  - name: Stop
    position: [0, 1, 10]
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - VelmoraStopScript: {velmoraActive: "@Stalker", velmoraScript: "@Stalker"}
  - name: Upper
    position: [5, 1, 5]
    components: [BoxCollider: {isTrigger: true, size: [2, 2, 2]}, VelmoraUpperFloor: {velmoraScript: "@Stalker"}]
  - name: Down
    position: [5, 1, 10]
    components: [BoxCollider: {isTrigger: true, size: [2, 2, 2]}, VelmoraDownFloor: {velmoraScript: "@Stalker"}]
)");
    NPCMovement& stalker = t.get<NPCMovement>("@Stalker");
    // The component is loaded disabled, so the test supplies the transform to be moved itself.
    stalker.myTransform = stalker.transform();
    struct Pass {
        const char* floor;
        float height;
    };
    // The starting height of -2 matches neither floor, so a right result must come from the
    // triggers. Going back to the upper floor at the end shows that the last height told wins and
    // that the triggers can be used again.
    for (const Pass pass : {Pass{"@Upper", 2}, Pass{"@Down", -1}, Pass{"@Upper", 2}}) {
        enter(pass.floor);
        // Needed in every pass, because Stop switches the stalker off at the end of the one
        // before.
        enter("@Start");
        EXPECT_TRUE(active("@Stalker"));
        EXPECT_TRUE(active("@Stalker/Body"));
        enter("@Stop");
        EXPECT_FALSE(active("@Stalker"));
        EXPECT_FLOAT_EQ(stalker.teleportPositionY, pass.height) << pass.floor;
        EXPECT_FLOAT_EQ(t.object("@Stalker").transform().position().y, pass.height) << pass.floor;
    }
    // The last pass left the height at 2. Had the hunter set off this trigger, it would now be -1.
    enter("@Down", "@Hunter");
    EXPECT_FLOAT_EQ(stalker.teleportPositionY, 2);
}

TEST_F(Apparition, TheLevelEndTakesTheControlsShowsTheTextFadesAndReturnsToTheMenu) {
    build(R"(
  - {name: Text, active: false}
  - {name: Fade, active: false}
  - name: End
    active: false
    components: [VelmoraEndScript: {endLjud: ghost_scream, youMadeItText: "@Text", fadeBlack: "@Fade", joystick: "@Canvas/Stick", joystickRing: "@Canvas/Stick/Knob"}]
)");
    t.object("@End").setActive(true);
    t.step();
    EXPECT_FALSE(active("@Canvas/Stick"));
    // Checked apart from the stick, since active() does not take a switched-off parent into
    // account.
    EXPECT_FALSE(active("@Canvas/Stick/Knob"));
    EXPECT_EQ(sounding("ghost_scream"), 1);
    // The checks fall at about 3.9 and 4.1 seconds for the text, 8.1 for the fade, and 13.9 and
    // 14.2 for the menu, all counted from switching the object on.
    t.stepSeconds(3.9f);
    EXPECT_FALSE(active("@Text"));
    t.stepSeconds(0.2f);
    EXPECT_TRUE(active("@Text"));
    t.stepSeconds(4);
    EXPECT_TRUE(active("@Fade"));
    t.stepSeconds(5.8f);
    EXPECT_NE(t.engine().scenes().activeName(), "Menu");
    t.stepSeconds(0.3f);
    EXPECT_EQ(t.engine().scenes().activeName(), "Menu");
}

// --- The secret paper ----------------------------------------------------------------------

class SecretPaper : public Apparition {
  protected:
    void SetUp() override {
        build(R"(
  - name: Paper
    active: false
    position: [3, 1, 3]
    components:
      - Animation: {clips: [SecretPaperExitAnim], playAutomatically: false}
      - SetPlayerPosAndRot:
          player: "@Player"
          family: "@Family"
          blackScreen: "@Black"
          congratulationsText: "@Congratulations"
          theEndText: "@TheEnd"
          touchText: "@Touch"
          seeFamilyLjud: ghost_scream
          optionButton: "@Options"
          mapButton: "@Map"
          scriptHolder: "@Overlays"
    children: [{name: Sheet}]
  - {name: Family, active: false}
  - {name: Black, active: false}
  - {name: Congratulations, active: false}
  - {name: TheEnd, active: false}
  - {name: Touch, active: false}
  - {name: Options}
  - {name: Map}
  - name: Music
    components: [AudioSource: {volume: 0, loop: true, clip: hurt_drone}, PlayMusic: {player: "@Player"}]
  - name: EndScreenEffectBlood
    components: [Image: {color: [0.5, 0, 0, 1]}]
  - name: EndScreenEffectBrus
    components: [Image: {color: [0.2, 0, 0.3, 1]}]
  - name: Overlays
    components: [LookAtVelmoraFamily: {healthDecayRate: 20, screenSoundHolder: "@Music"}]
)");
        // The player's YAML gives the camera no Animation, so one with the closing clip is added
        // here, before a test wakes the paper.
        t.object("@Player/Head/Main Camera")
            .addComponent(std::make_unique<Animation>(), "Animation")
            .gameObject()
            .get<Animation>()
            .addClip(t.engine().assets().load<AnimationClip>("EndRotation"));
    }
    SetPlayerPosAndRot& paper() { return t.get<SetPlayerPosAndRot>("@Paper"); }
    float alpha(const std::string& overlay) { return t.get<Image>(overlay).color.a; }
};

TEST_F(SecretPaper, ArrivalRevealTouchAndTheClosingSceneRunToTheMenu) {
    // The YAML gives both overlays an alpha of 1, so a zero after the first frame means the
    // component has cleared it at its start.
    EXPECT_FLOAT_EQ(alpha("@EndScreenEffectBlood"), 0);
    t.object("@Paper").setActive(true);
    t.stepSeconds(2.05f);
    const Transform& body = t.object("@Player").transform();
    EXPECT_NEAR(body.position().x, SetPlayerPosAndRot::kFamilySpot.x, 0.01f);
    EXPECT_NEAR(body.position().z, SetPlayerPosAndRot::kFamilySpot.z, 0.01f);
    EXPECT_NEAR(body.eulerAngles().y, 146.7115f, 0.01f);
    EXPECT_FALSE(active("@Family"));
    t.stepSeconds(2);
    EXPECT_TRUE(active("@Family"));
    EXPECT_TRUE(active("@Touch"));
    EXPECT_EQ(t.object("@Paper").tag(), "secretPaperClick");

    // Called directly in place of a tap on the paper. No frame is stepped before the next checks,
    // so text, tag, sound and both animations must change within the call.
    paper().clickPaperAnim();
    EXPECT_FALSE(active("@Touch"));
    EXPECT_EQ(t.object("@Paper").tag(), "null");
    EXPECT_EQ(sounding("ghost_scream"), 1);
    EXPECT_TRUE(playing("@Paper", "SecretPaperExitAnim"));
    EXPECT_TRUE(playing("@Player/Head/Main Camera", "EndRotation"));
    t.stepSeconds(1.05f);
    // The paper is switched off from here on, yet the black screen, the texts and the menu are
    // still to come, so the rest of the sequence must not depend on the paper being active.
    EXPECT_FALSE(active("@Paper"));
    t.stepSeconds(2 + 2);
    // Two seconds of draining at 20 a second from 100.
    EXPECT_NEAR(alpha("@EndScreenEffectBlood"), 0.4f, 0.03f);
    EXPECT_NEAR(alpha("@EndScreenEffectBrus"), 0.4f, 0.03f);
    EXPECT_GT(t.get<AudioSource>("@Music").volume(), 0.7f);
    t.stepSeconds(2.5f);
    EXPECT_TRUE(active("@Black"));
    EXPECT_FALSE(active("@Options"));
    EXPECT_FALSE(active("@Map"));
    // Kept to show that draining has stopped under the black screen: two more seconds at the old
    // rate would have added 0.4.
    const float blood = alpha("@EndScreenEffectBlood");
    t.stepSeconds(2);
    EXPECT_FLOAT_EQ(alpha("@EndScreenEffectBlood"), blood);
    EXPECT_TRUE(active("@Congratulations"));
    EXPECT_LT(t.get<AudioSource>("@Music").volume(), 0.7f);
    t.stepSeconds(6);
    EXPECT_FALSE(active("@Congratulations"));
    t.stepSeconds(1);
    EXPECT_TRUE(active("@TheEnd"));
    t.stepSeconds(5.7f);
    // Counted from the touch, the menu must not be loaded at about 22.25 seconds and must be at
    // 22.75.
    EXPECT_NE(t.engine().scenes().activeName(), "Menu");
    t.stepSeconds(0.5f);
    EXPECT_EQ(t.engine().scenes().activeName(), "Menu");
}

TEST_F(Apparition, WithoutDrainOrWithoutTheBruiseOverlayOnlyWhatIsThereChanges) {
    build(R"(
  - name: Music
    components: [AudioSource: {volume: 0, loop: true, clip: hurt_drone}, PlayMusic: {player: "@Player"}]
  - name: EndScreenEffectBlood
    components: [Image: {color: [0.5, 0, 0, 1]}]
  - name: Still
    components: [LookAtVelmoraFamily: {healthDecayRate: 0, screenSoundHolder: "@Music"}]
  - name: Draining
    components: [LookAtVelmoraFamily: {healthDecayRate: 50, screenSoundHolder: "@Music"}]
)");
    t.get<LookAtVelmoraFamily>("@Still").ifEnd = true;
    t.stepSeconds(1);
    EXPECT_FLOAT_EQ(t.get<Image>("@EndScreenEffectBlood").color.a, 0);

    // Both components write to the same blood overlay, so this one is switched off before the
    // other begins. One second at 50 out of 100 then gives 0.5.
    t.get<LookAtVelmoraFamily>("@Still").ifEnd = false;
    t.get<LookAtVelmoraFamily>("@Draining").ifEnd = true;
    t.stepSeconds(1);
    EXPECT_NEAR(t.get<Image>("@EndScreenEffectBlood").color.a, 0.5f, 0.02f);
    // The scene has no EndScreenEffectBrus, so this reference stays empty, and the drain must
    // carry on with the blood overlay alone and log nothing.
    EXPECT_FALSE(t.get<LookAtVelmoraFamily>("@Draining").staticRenderer2);
    EXPECT_FALSE(warned());
}

}  // namespace
}  // namespace velmora::game
