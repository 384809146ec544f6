/*
 * Pins down when the engine calls a component and what happens to objects as they come and go.
 * Small components write their calls into a shared journal, the tests step the engine frame by
 * frame, and the journal is compared as a whole, so order matters as much as presence. Removal is
 * the recurring theme: destroy() only marks, the end of the frame removes, and a Ref reads as
 * empty from then on. The Transform tests at the end check world placements against values worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Writes every moment it sees into a shared journal, tagged with its object's name.
class Recorder : public Component {
  public:
    // Null until a test sets it, so what happens while the component is being added goes
    // unrecorded.
    std::vector<std::string>* journal = nullptr;
    int updates = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override {
        // Counted apart from the journal, so tests that need just the number of updates can leave
        // the journal unset.
        ++updates;
        note("update");
    }
    void onDestroy() override { note("onDestroy"); }

  private:
    void note(const std::string& moment) {
        // The null check matters: awake() and onEnable() already run inside add() or a scene load,
        // before a test has had the chance to set the journal.
        if (journal) journal->push_back(gameObject().name() + "." + moment);
    }
};

class Lifecycle : public ::testing::Test {
  protected:
    // The object gets its active state before the component is added, so the component's first
    // calls already see that state. The Recorder comes back without a journal; tests that compare
    // calls must set it themselves.
    Recorder& add(const std::string& name, bool active = true) {
        GameObject& object = engine.scene().createObject(name);
        object.setActive(active);
        Recorder& r = object.add<Recorder>();
        return r;
    }
    TestEngine engine;
    std::vector<std::string> journal;
};

TEST_F(Lifecycle, AwakeAndEnableComeFirstThenStartOnceBeforeTheFirstUpdate) {
    // The scene text names the class, so it has to be registered before the load.
    engine.registry().add<Recorder>("Recorder");
    engine.load(R"(
objects:
  - name: A
    components: [Recorder: {}]
  - name: B
    components: [Recorder: {}]
)");
    for (const char* path : {"@A", "@B"}) engine.get<Recorder>(path).journal = &journal;
    // Two frames are needed to show that start runs once. The first also shows that both starts
    // come before either update.
    engine.step(2);
    // Awake and onEnable already happened during the load, before the journal was set.
    const std::vector<std::string> expected = {"A.start",  "B.start",  "A.update",
                                               "B.update", "A.update", "B.update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, AComponentAddedFromCodeAwakesAtOnceAndStartsNextFrame) {
    GameObject& object = engine.scene().createObject("C");
    Recorder& r = object.add<Recorder>();
    // After add() the component is already active and enabled, but start() waits for the frame;
    // that one frame then brings both start() and the first update().
    EXPECT_FALSE(r.started());
    EXPECT_TRUE(r.isActiveAndEnabled());
    engine.step();
    EXPECT_TRUE(r.started());
    EXPECT_EQ(r.updates, 1);
}

TEST_F(Lifecycle, DisabledComponentsNeitherStartNorUpdateUntilEnabled) {
    Recorder& r = add("D");
    r.journal = &journal;
    // Disabled before its first frame, the component has its start put off, not lost: it comes in
    // the first frame after setEnabled(true), just before the first update.
    r.setEnabled(false);
    engine.step(3);
    EXPECT_FALSE(r.started());
    EXPECT_EQ(r.updates, 0);
    r.setEnabled(true);
    engine.step();
    const std::vector<std::string> expected = {"D.onDisable", "D.onEnable", "D.start", "D.update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesEveryComponentBelowIt) {
    Recorder& parent = add("P");
    GameObject& childObject = engine.scene().createObject("Q", &parent.transform());
    Recorder& child = childObject.add<Recorder>();
    parent.journal = child.journal = &journal;
    // The calls come at once, without waiting for a frame, parent before child in both directions.
    // The single step in between adds nothing to the journal, because neither component is active.
    parent.gameObject().setActive(false);
    EXPECT_FALSE(childObject.activeInHierarchy());
    // The child's own flag stays true while the parent is off. That is why switching the parent
    // back on is enough to bring the child back.
    EXPECT_TRUE(childObject.activeSelf());
    engine.step();
    EXPECT_EQ(child.updates, 0);
    parent.gameObject().setActive(true);
    const std::vector<std::string> expected = {"P.onDisable", "Q.onDisable", "P.onEnable",
                                               "Q.onEnable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, RemovalWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Recorder& r = add("E");
    r.journal = &journal;
    Ref<GameObject> ref = &r.gameObject();
    Ref<Recorder> component = &r;
    engine.step();
    // From here until the end of the next step the object is in between: a Ref still reaches it,
    // but a lookup by name no longer finds it.
    r.destroy(r.gameObject());
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    EXPECT_FALSE(engine.scene().find("E"));
    engine.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    // Following an emptied Ref throws instead of reaching freed memory, and this holds for
    // components as well as objects.
    EXPECT_THROW(*component, MissingReference);
    // Only the last two entries are compared, since start and update from the earlier frame come
    // before them. onDisable must precede onDestroy.
    const std::vector<std::string> tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"E.onDisable", "E.onDestroy"}));
}

TEST_F(Lifecycle, RemovalAfterADelayCountsScaledTime) {
    Recorder& r = add("F");
    Ref<GameObject> ref = &r.gameObject();
    r.destroy(r.gameObject(), 0.5f);
    // 0.45 s of the 0.5 s pass here. The second at time scale 0 adds nothing, and the last 0.1 s
    // brings the scaled total to 0.55 s, past the delay.
    engine.stepSeconds(0.45f);
    EXPECT_TRUE(ref);
    engine.engine().time().setTimeScale(0);
    engine.stepSeconds(1.0f);
    EXPECT_TRUE(ref);
    engine.engine().time().setTimeScale(1);
    engine.stepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, RemovingAParentTakesItsChildren) {
    Recorder& parent = add("G");
    GameObject& child = engine.scene().createObject("H", &parent.transform());
    Ref<GameObject> childRef = &child;
    // Only the parent is marked; the child has to go in the same frame and leave the scene empty.
    parent.destroy(parent.gameObject());
    engine.step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(engine.scene().objects().empty());
}

// Classes with code for some of the frame's moments and not for others.
class Noted : public Component {
  public:
    std::vector<std::string>* journal = nullptr;

  protected:
    // There is no null check here, unlike in Recorder, so the journal must be set before the first
    // frame reaches the component.
    void note(const char* moment) { journal->push_back(gameObject().name() + "." + moment); }
};
// This class and LateUpdates each override a single moment, so a journal entry shows that the
// engine reached that class for that moment and no other.
class Updates : public Noted {
  public:
    void update() override { note("update"); }
};
class LateUpdates : public Noted {
  public:
    void lateUpdate() override { note("lateUpdate"); }
};
// Both, and in its first update it adds an updater beside it.
class Grows : public Updates {
  public:
    void update() override {
        Updates::update();
        // Without this guard every frame would add another E. The sprout takes over the journal,
        // so its updates show up beside the others.
        if (grown) return;
        grown = true;
        GameObject& sprout = scene().createObject("E");
        sprout.add<Updates>().journal = journal;
    }
    void lateUpdate() override { note("lateUpdate"); }
    bool grown = false;
};

// Objects and components marked in a muddled order, and a child put under a doomed parent
// after the marking, all go at the end of the frame, told in the order they were made;
// what was not marked stays and keeps running.
TEST_F(Lifecycle, EverythingMarkedGoesAtTheFrameEndInTheOrderItWasMade) {
    Recorder& a = add("A");
    Recorder& b = add("B");
    Recorder& c = add("C");
    Recorder& d = add("D");
    Recorder& late = add("Late");
    // A second Recorder on D. Both write as D, so after the removals a single D.update in a frame
    // shows that one of the two is left.
    Recorder& spare = d.gameObject().add<Recorder>();
    for (Recorder* r : {&a, &b, &c, &d, &late, &spare}) r->journal = &journal;
    engine.step();
    journal.clear();
    engine.scene().destroy(spare);
    engine.scene().destroy(c.gameObject());
    engine.scene().destroy(a.gameObject());
    // C was marked before Late became its child, so the children that go with an object must be
    // gathered at the end of the frame, not at the moment of marking.
    late.transform().setParent(&c.transform());
    // This marks the component alone; the object B stays in the scene without it.
    engine.scene().destroy(b);
    engine.step();
    // Updates from the frame of removal are dropped, so that just the removal calls are compared.
    std::erase_if(journal, [](const std::string& line) { return line.ends_with(".update"); });
    // The marked components come first, B and the spare on D, then the objects A, C and Late.
    // Within each group the order of making counts, although the calls came as spare, C, A, B. For
    // each one onDisable is followed at once by onDestroy.
    const std::vector<std::string> expected = {
        "B.onDisable", "B.onDestroy", "D.onDisable", "D.onDestroy",    "A.onDisable",
        "A.onDestroy", "C.onDisable", "C.onDestroy", "Late.onDisable", "Late.onDestroy"};
    EXPECT_EQ(journal, expected);
    journal.clear();
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"D.update"}));
    // The two left are D, with its first Recorder, and B, now without one.
    EXPECT_EQ(engine.scene().objects().size(), 2u);
}

// Takes another object down with it, as a holder does with what it holds.
class TakesAlong : public Component {
  public:
    GameObject* other = nullptr;
    // This runs while the frame's removals are under way, so the set of things to remove grows
    // during the pass. The other pointer must be set and still valid at that point.
    void onDestroy() override { scene().destroy(*other); }
};

// An object destroyed from an onDestroy while the frame's removals run is told and gone
// like the rest: its references read as gone and its surviving parent keeps no pointer
// to it.
TEST_F(Lifecycle, WhatAnOnDestroyDestroysIsToldAndLeavesNoTraceBehind) {
    Recorder& holder = add("Holder");
    Recorder& shelf = add("Shelf");
    Recorder& held = add("Held");
    // Held hangs under Shelf, which survives, and not under Holder. So it goes only because of the
    // call in onDestroy, and Shelf has to be told to let go of its child.
    held.transform().setParent(&shelf.transform());
    holder.gameObject().add<TakesAlong>().other = &held.gameObject();
    for (Recorder* r : {&holder, &shelf, &held}) r->journal = &journal;
    const Ref<GameObject> heldRef(held.gameObject());
    engine.step();
    journal.clear();
    engine.scene().destroy(holder.gameObject());
    engine.step();
    std::erase_if(journal, [](const std::string& line) { return line.ends_with(".update"); });
    // One step has to be enough for both. Held comes after Holder, because it was marked from
    // Holder's onDestroy, and still gets its own onDisable and onDestroy.
    const std::vector<std::string> expected = {"Holder.onDisable", "Holder.onDestroy",
                                               "Held.onDisable", "Held.onDestroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(heldRef.alive());
    EXPECT_TRUE(shelf.transform().children().empty());
    EXPECT_EQ(engine.scene().objects().size(), 1u);
}

TEST_F(Lifecycle, EachMomentReachesTheComponentsWithCodeForItInCreationOrder) {
    GameObject& a = engine.scene().createObject("A");
    // A, B and C are made in this order with different moments, so the expected lists show two
    // rules at once: the updates of the whole scene come before the first lateUpdate, and within a
    // moment the order of creation decides.
    a.add<Updates>().journal = &journal;
    engine.scene().createObject("B").add<LateUpdates>().journal = &journal;
    engine.scene().createObject("C").add<Grows>().journal = &journal;
    engine.step();
    // E, added during the updates, waits for the next frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.update", "C.update", "B.lateUpdate", "C.lateUpdate"}));
    journal.clear();
    engine.step();
    // E now updates after C, being the newest, and still before the first lateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update", "C.update", "E.update", "B.lateUpdate",
                                                 "C.lateUpdate"}));
    // The first step after this carries out the removal and its entries are cleared; the next one
    // shows a frame without A.
    a.get<Updates>().destroy(a);
    engine.step();
    journal.clear();
    engine.step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"C.update", "E.update", "B.lateUpdate", "C.lateUpdate"}));
}

TEST_F(Lifecycle, LookupsByClassSeeWhatCameAndWentSinceTheLastOne) {
    Scene& scene = engine.scene();
    Recorder& a = add("A");
    // This first lookup matters for the ones below: a result kept from it must follow later
    // additions and removals, not be returned as it was.
    EXPECT_EQ(scene.findObjectsOfType<Recorder>(), std::vector<Recorder*>{&a});
    Recorder& b = add("B");
    EXPECT_EQ(scene.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{&a, &b}));
    a.destroy(a.gameObject());
    engine.step();
    EXPECT_EQ(scene.findObjectsOfType<Recorder>(), std::vector<Recorder*>{&b});
    // One that came and went between two lookups is in neither; one after it is last.
    Recorder& c = add("C");
    // C is gone before a lookup has seen it. A list brought up to date from what was added would
    // hold a pointer to freed memory if it missed the removal.
    c.destroy(c.gameObject());
    engine.step();
    Recorder& d = add("D");
    EXPECT_EQ(scene.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{&b, &d}));
    // The single lookup passes over disabled components: with b off it gives d, and with both off
    // it gives null.
    b.setEnabled(false);
    EXPECT_EQ(scene.findObjectOfType<Recorder>(), &d);
    d.setEnabled(false);
    EXPECT_EQ(scene.findObjectOfType<Recorder>(), nullptr);
}

// Follows a reference that is never set.
class Careless : public Component {
  public:
    Ref<GameObject> target;
    int before = 0, after = 0;
    void update() override {
        // Counts the times update was entered, while after counts the times it got past the empty
        // reference, so the two together show where the routine broke off.
        ++before;
        target->setActive(false);
        ++after;
    }
};

TEST_F(Lifecycle, AMissingReferenceStopsOnlyThatRoutineAndIsLoggedOnce) {
    GameObject& object = engine.scene().createObject("Careless");
    Careless& careless = object.add<Careless>();
    Recorder& bystander = add("Bystander");
    engine.step(3);
    // A throw ends that one call and nothing more: the component is neither disabled nor removed,
    // and the next frame calls it again. Bystander, which was made later, still gets its update in
    // each of the three frames.
    EXPECT_EQ(careless.before, 3);  // each frame starts afresh
    EXPECT_EQ(careless.after, 0);
    EXPECT_EQ(bystander.updates, 3);
    int lines = 0;
    // The log names the object, the class and the method. Three frames failed in the same way, yet
    // one line is allowed, so a fault repeated each frame cannot flood the log.
    for (const auto& line : engine.log().lines()) {
        if (line.text.find("@Careless:Careless.update") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
    // The two lookups differ in how they report absence: get() throws, find() returns null.
    EXPECT_THROW(object.get<Recorder>(), MissingReference);
    EXPECT_EQ(object.find<Recorder>(), nullptr);
}

TEST_F(Lifecycle, LookupsByNameAndTagSeeActiveObjectsOnlyAndTagsAreExact) {
    GameObject& door = engine.scene().createObject("Door");
    door.setTag("doorClosed");
    GameObject& hidden = engine.scene().createObject("Hidden");
    hidden.setTag("doorClosed");
    hidden.setActive(false);
    engine.scene().createObject("Knob", &door.transform());

    // The plain name and the slash path reach active objects. Hidden is missed by find() but
    // reached by findPath() with its leading @.
    EXPECT_EQ(engine.scene().find("Door").get(), &door);
    EXPECT_TRUE(engine.scene().find("Door/Knob"));
    EXPECT_FALSE(engine.scene().find("Hidden"));
    EXPECT_TRUE(engine.scene().findPath("@Hidden"));
    // Two objects carry the tag, but one is inactive, so one is found. The lowercase spelling on
    // the next line must match neither.
    EXPECT_EQ(engine.scene().findAllWithTag("doorClosed").size(), 1u);
    EXPECT_FALSE(engine.scene().findWithTag("doorclosed"));
    // A lookup that finds nothing returns an empty Ref without complaint; the exception comes when
    // it is followed.
    EXPECT_THROW(engine.scene().find("Nobody")->name(), MissingReference);
}

TEST(Transform, ParentingKeepsTheWorldPlacementAndChildrenFollow) {
    TestEngine engine;
    GameObject& parent = engine.scene().createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    GameObject& child = engine.scene().createObject("Child");
    child.transform().setPosition({10, 0, 5});
    // By default setParent keeps the world placement and works out a new local one. The child lies
    // 5 along world Z from the parent, and in the frame of a parent turned 90 degrees about Y that
    // is -5 along X.
    child.transform().setParent(&parent.transform());
    EXPECT_NEAR(child.transform().position().z, 5, 1e-4f);
    EXPECT_NEAR(child.transform().localPosition().x, -5, 1e-4f);  // parent looks along +X
    // The parent is now turned 180 degrees in all, so the local offset of -5 along X points to +5
    // in the world: 10 + 5 = 15, with Z back at 0. The child's forward turns by the same 90
    // degrees, from +Z to +X.
    parent.transform().rotate(Vec3{0, 90, 0});
    EXPECT_NEAR(child.transform().position().x, 15, 1e-4f);
    EXPECT_NEAR(child.transform().position().z, 0, 1e-4f);
    EXPECT_NEAR(child.transform().forward().x, 1, 1e-4f);
    // The target lies straight along +Z from the child at (15, 0, 0), and lookAt sets the world
    // direction whatever way the parent is turned.
    child.transform().lookAt({15, 0, 10});
    EXPECT_NEAR(child.transform().forward().z, 1, 1e-4f);
    EXPECT_EQ(child.transform().path(), "@Parent/Child");
}

// A hand two levels down, read before and after each kind of change above or on it: what
// was worked out for the first read never stands in for the placement after the change.
TEST(Transform, AGrandchildReadAgainFollowsEveryChangeAboveIt) {
    struct Change {
        const char* what;
        std::function<void(TestEngine&, Transform& root, Transform& arm, Transform& hand)> make;
        Vec3 hand;  // where the hand is afterwards
    };
    // Before a change the hand is at (10, 0, 0) + (0, 0, 2) + (1, 0, 0) = (11, 0, 2). Turning the
    // arm 90 degrees about up swings the hand's offset from +X to -Z, which gives (10, 0, 1); the
    // other results follow by the same sums.
    const Change changes[] = {
        {"root moved",
         [](TestEngine&, Transform& root, Transform&, Transform&) {
             root.setPosition({0, 0, 0});
         },
         {1, 0, 2}},
        {"arm turned",
         [](TestEngine&, Transform&, Transform& arm, Transform&) { arm.rotate(axis::up, 90); },
         {10, 0, 1}},
        {"arm scaled",
         [](TestEngine&, Transform&, Transform& arm, Transform&) {
             // Scale stretches the hand's offset from the arm but not the arm's own offset from
             // the root: 10 + 3 * 1 = 13, with Z still 2.
             arm.setLocalScale({3, 3, 3});
         },
         {13, 0, 2}},
        {"hand moved",
         [](TestEngine&, Transform&, Transform&, Transform& hand) {
             hand.setLocalPosition({0, 1, 0});
         },
         {10, 1, 2}},
        {"arm put under another",
         [](TestEngine& t, Transform&, Transform& arm, Transform&) {
             Transform& other = t.scene().createObject("Other").transform();
             other.setPosition({0, 5, 0});
             // With false the local placement is kept and the world one changes: (0, 5, 0) + (0,
             // 0, 2) + (1, 0, 0) = (1, 5, 2).
             arm.setParent(&other, false);
         },
         {1, 5, 2}},
        {"a new top moved",
         [](TestEngine& t, Transform& root, Transform&, Transform&) {
             Transform& top = t.scene().createObject("Top").transform();
             // Top is still at the origin here and the world placement is kept, so the hand does
             // not move until the next line shifts the whole chain by -2 along Z. That puts the
             // change three levels above the hand.
             root.setParent(&top);
             top.setPosition({0, 0, -2});
         },
         {11, 0, 0}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        Transform& root = engine.scene().createObject("Root").transform();
        Transform& arm = engine.scene().createObject("Arm").transform();
        Transform& hand = engine.scene().createObject("Hand").transform();
        root.setPosition({10, 0, 0});
        // The local position is set after the parent, so it counts from the root. Set before an
        // attachment that kept the world placement, it would mean something else.
        arm.setParent(&root, false);
        arm.setLocalPosition({0, 0, 2});
        hand.setParent(&arm, false);
        hand.setLocalPosition({1, 0, 0});
        // More than a check of the starting point: this read makes the hand work out its world
        // placement, without which a stale stored value could not show up after the change.
        EXPECT_LT(glm::length(hand.position() - Vec3{11, 0, 2}), 1e-4f);
        c.make(engine, root, arm, hand);
        EXPECT_LT(glm::length(hand.position() - c.hand), 1e-4f);
        // Mapping the local origin to the world must give the same point as position(), so both
        // ways of asking have to notice the change.
        EXPECT_LT(glm::length(hand.transformPoint({0, 0, 0}) - c.hand), 1e-4f);
    }
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    TestEngine engine;
    Transform& t = engine.scene().createObject("T").transform();
    // Angles go in as given and come back wrapped: -10 reads as 350 and -90 as 270. Code that
    // compares angles has to allow for that.
    t.setEulerAngles({-10, -90, 0});
    EXPECT_NEAR(t.eulerAngles().x, 350, 1e-3f);
    EXPECT_NEAR(t.eulerAngles().y, 270, 1e-3f);
    t.setLocalEulerAngles({0, 0, 0});
    // Turns add up on what is already there, so two of 30 degrees read as 60, starting from the
    // reset to zero above.
    t.rotate(axis::up, 30);
    t.rotate(axis::up, 30);
    EXPECT_NEAR(t.localEulerAngles().y, 60, 1e-3f);
}

}  // namespace
}  // namespace velmora
