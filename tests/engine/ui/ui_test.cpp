/*
 * Checks the interface from scene text to result: layout, pointer events, widgets, fades, the draw
 * list and fonts. Most tests load YAML under kCanvas, whose factor of 2 turns units into pixels,
 * then send pointer events in screen pixels and run frames. What arrives is read from PointerLog
 * and Counter, which must be in the registry before a scene naming them is loaded. Tests that run
 * the same scene under several settings build a fresh TestEngine for each case. The font tests
 * work on Font alone, without an engine.
 */
#include "engine/ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app.h"
#include "engine/input.h"
#include "platform/app/sdl_app.h"
#include "platform/ui/font.h"
#include "tests/support/cache_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Records what reaches its object, with the pointer in its rectangle's local coordinates
// as the movement stick reads them.
class PointerLog : public Component, public PointerHandler {
  public:
    // The two lists grow together: local[i] is where the pointer was at events[i].
    std::vector<std::string> events;
    std::vector<Vec2> local;

    void onPointerDown(const PointerEventData& e) override { note("down", e); }
    void onDrag(const PointerEventData& e) override { note("drag", e); }
    void onPointerUp(const PointerEventData& e) override { note("up", e); }
    void onPointerClick(const PointerEventData& e) override { note("click", e); }

  private:
    void note(const char* what, const PointerEventData& e) {
        events.push_back(what);
        // NaN equals nothing, itself included, so if there is no rectangle or the conversion
        // fails, a later comparison with a real point cannot pass by chance.
        Vec2 p{NAN, NAN};
        if (const UiRect* rect = gameObject().find<UiRect>()) {
            screenPointToLocalPointInRectangle(*rect, e.position, p);
        }
        local.push_back(p);
    }
};

// Something a scene binds clicks and value changes to.
class Counter : public Component {
  public:
    int hits = 0;
    std::vector<float> values;
    // These names are what scene text binds to, as in "@Canvas/Counter:Counter.hit"; take receives
    // the new value, hit needs none.
    void methods(Methods& m) override {
        m("hit", [this] { ++hits; });
        m("take", [this](float v) { values.push_back(v); });
    }
};

// Starts its fade from start(), so that the fade begins within the object's first frame. It needs
// an Image on the same object.
class FadeOnStart : public Component {
  public:
    float to = 0;
    float duration = 1;
    bool ignoreTimeScale = false;
    void fields(Fields& f) override {
        f("to", to);
        f("duration", duration);
        f("ignoreTimeScale", ignoreTimeScale);
    }
    void start() override {
        gameObject().get<Image>().crossFadeAlpha(to, duration, ignoreTimeScale);
    }
};

// A canvas of 2 screen pixels per unit, so that a slip between units and pixels shows.
constexpr const char* kCanvas = R"(
objects:
  - name: Canvas
    components:
      - Canvas: {scaleWithScreenSize: false, scaleFactor: 2}
    children:
)";

class Interface : public ::testing::Test {
  protected:
    // The names must be known before load() reads a scene that uses them, so they are registered
    // here, ahead of every test body.
    Interface() {
        engine.registry().add<PointerLog>("PointerLog");
        engine.registry().add<Counter>("Counter");
        engine.registry().add<FadeOnStart>("FadeOnStart");
    }
    // Children of the canvas, written at the indentation of a child list.
    void load(const std::string& children) { engine.load(std::string(kCanvas) + children); }
    Input& input() { return engine.engine().input(); }
    // Like moveTo and release below, sends one event and then runs one frame, so the interface has
    // dealt with it by the time the helper returns. Coordinates are screen pixels, not canvas
    // units.
    void press(Vec2 at, int finger = 0) {
        input().pointerDown(finger, at);
        engine.step();
    }
    void moveTo(Vec2 at, int finger = 0) {
        input().pointerMove(finger, at);
        engine.step();
    }
    void release(Vec2 at, int finger = 0) {
        input().pointerUp(finger, at);
        engine.step();
    }
    // Takes two frames, one for the press and one for the release.
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    // Collects from the scene as it stands, without running a frame, so a change made just before
    // already shows.
    std::vector<UiQuad> drawList() {
        std::vector<UiQuad> quads;
        engine.engine().ui().collectDrawList(quads);
        return quads;
    }
    TestEngine engine;
};

// A 200 x 100 unit rectangle whose pivot sits at (100, 50) units from the bottom left:
// (200, 100) on screen.
std::string stick(Vec2 pivot) {
    // The text ends inside the component list, so a caller can append another component at the
    // same indentation, as the keyboard test does.
    return "      - name: Stick\n        components:\n"
           "          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [100, "
           "50], "
           "sizeDelta: [200, 100], pivot: [" +
           std::to_string(pivot.x) + ", " + std::to_string(pivot.y) +
           "]}\n          - Image: {}\n          - PointerLog: {}\n";
}

TEST_F(Interface, APointerDragArrivesInLocalCoordinatesMeasuredFromThePivot) {
    struct Case {
        Vec2 pivot;
        Vec2 screen;  // where the finger is
        Vec2 local;   // what the stick reads
    };
    // With the pivot at (200, 100) on screen, a finger at (400, 100) is 200 pixels to its right,
    // which at 2 pixels a unit reads as 100. Moving the pivot within the rectangle shifts the
    // rectangle, not this sum.
    const Case cases[] = {
        {{0.5f, 0.5f}, {200, 100}, {0, 0}},    // on the pivot
        {{0.5f, 0.5f}, {400, 100}, {100, 0}},  // on the right rim: half the width
        {{0.5f, 0.5f}, {100, 0}, {-50, -50}},  // the bottom-left corner
        {{0, 0}, {300, 150}, {50, 25}},        // pivot at the corner: all positive
        {{1, 1}, {100, 50}, {-50, -25}},
    };
    for (const Case& c : cases) {
        // The pivot is part of the scene text, so each case loads a scene into an engine of its
        // own, which needs PointerLog registered again.
        TestEngine fresh;
        fresh.registry().add<PointerLog>("PointerLog");
        fresh.load(std::string(kCanvas) + stick(c.pivot));
        auto& log = fresh.get<PointerLog>("@Canvas/Stick");
        const UiRect& rect = fresh.get<UiRect>("@Canvas/Stick");
        // Go down inside, then drag to the point; the last event is the drag.
        const ScreenRect area = rectFrameOf(rect.gameObject())->screenRect();
        // One pixel off the centre, because the first case drags to the centre itself and the
        // finger has to move for a drag to arrive.
        fresh.engine().input().pointerDown(0, (area.min + area.max) * 0.5f + Vec2{1, 1});
        fresh.step();
        fresh.engine().input().pointerMove(0, c.screen);
        fresh.step();
        // Stops the test here if an event is missing, as back() on an empty list is undefined.
        ASSERT_EQ(log.events, (std::vector<std::string>{"down", "drag"})) << c.pivot.x;
        EXPECT_FLOAT_EQ(log.local.back().x, c.local.x) << "pivot " << c.pivot.x;
        EXPECT_FLOAT_EQ(log.local.back().y, c.local.y) << "pivot " << c.pivot.x;
        EXPECT_EQ(rect.size(), (Vec2{200, 100}));
    }
}

TEST_F(Interface, StretchedAnchorsFollowTheParentAndAnObjectWithoutRectFillsIt) {
    load(R"(
      - name: Panel
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [10, 20], sizeDelta: [300, 200]}
        children:
          - name: Group
            children:
              - name: Inset
                components:
                  - UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -40]}
)");
    const UiRect& inset = engine.get<UiRect>("@Canvas/Panel/Group/Inset");
    // With stretched anchors sizeDelta is added to the parent's size: 300 - 20 and 200 - 40. Group
    // has no rectangle and passes the panel's on unchanged.
    EXPECT_EQ(inset.size(), (Vec2{280, 160}));
    const ScreenRect onScreen = rectFrameOf(inset.gameObject())->screenRect();
    // The inset lies centred in the panel, leaving 10 units at the sides and 20 above and below.
    // From the panel's corner at (10, 20) that gives (20, 40) units, or (40, 80) pixels.
    EXPECT_EQ(onScreen.min, (Vec2{(10 + 10) * 2, (20 + 20) * 2}));
    EXPECT_EQ(onScreen.max, (Vec2{(10 + 290) * 2, (20 + 180) * 2}));
    // One pixel either side of the left edge at 40.
    EXPECT_TRUE(rectangleContainsScreenPoint(inset, {41, 81}));
    EXPECT_FALSE(rectangleContainsScreenPoint(inset, {39, 81}));

    // Loose is made outside the canvas, so there is no frame to convert into. The odd starting
    // value shows that a failed conversion leaves its output untouched.
    Vec2 local{7, 7};
    GameObject& loose = engine.scene().createObject("Loose");
    EXPECT_FALSE(screenPointToLocalPointInRectangle(loose.add<UiRect>(), {0, 0}, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
}

TEST_F(Interface, ACanvasScalesFromItsReferenceResolutionByWidthHeightOrBoth) {
    const float w = static_cast<float>(engine.engine().app().screenWidth());
    const float h = static_cast<float>(engine.engine().app().screenHeight());
    // Built in code rather than from kCanvas, which turns scaling with the screen off.
    GameObject& object = engine.scene().createObject("Canvas");
    Canvas& canvas = object.add<Canvas>();
    // Half the screen's width, all of its height.
    canvas.referenceResolution = {w / 2, h};
    // The screen is 2 times the reference in width and 1 times in height. A match of 0 takes the
    // width's ratio and 1 the height's; halfway gives their geometric mean, the root of 2, and not
    // 1.5.
    const std::pair<float, float> cases[] = {{0, 2}, {1, 1}, {0.5f, std::sqrt(2.0f)}};
    for (auto [match, scale] : cases) {
        canvas.matchWidthOrHeight = match;
        EXPECT_FLOAT_EQ(canvas.scale(), scale) << match;
        // The frame is measured in units, so a larger scale leaves fewer of them on the same
        // screen.
        EXPECT_FLOAT_EQ(canvas.frame().size().y, h / scale) << match;
    }
}

TEST_F(Interface, APressGoesToTheTopmostLiveRaycastTargetAndClimbsToItsHandler) {
    load(R"(
      - name: Under
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [100, 100]}
          - Image: {}
          - PointerLog: {}
      - name: Over
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [100, 100]}
          - PointerLog: {}
        children:
          - name: Knob
            components:
              - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [50, 50]}
              - Image: {}
      - name: Glass
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - Image: {raycastTarget: false}
)");
    auto& under = engine.get<PointerLog>("@Canvas/Under");
    auto& over = engine.get<PointerLog>("@Canvas/Over");
    // The knob lies above the other image; its press climbs to the handler on its parent.
    tap({20, 20});
    EXPECT_EQ(over.events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(under.events.empty());
    // "Over" has no image of its own: beside the knob the finger finds the one below.
    tap({150, 150});
    // (150, 150) is 75 units along each side: past the knob's 50 but within the 100 of Under.
    EXPECT_EQ(under.events, (std::vector<std::string>{"down", "up", "click"}));
    // An inactive knob takes nothing.
    engine.object("@Canvas/Over/Knob").setActive(false);
    // The logs keep growing from tap to tap, so they are emptied before the next one is judged.
    over.events.clear();
    under.events.clear();
    tap({20, 20});
    EXPECT_TRUE(over.events.empty());
    EXPECT_EQ(under.events.size(), 3u);
    // 250 units out, beyond both squares, where only the glass covers the point.
    EXPECT_EQ(engine.engine().ui().raycast({500, 500}), nullptr)
        << "the glass is no raycast target";
}

TEST_F(Interface, AFingerKeepsItsTargetThroughDragsAndTwoFingersAreApart) {
    load(stick({0.5f, 0.5f}));
    auto& log = engine.get<PointerLog>("@Canvas/Stick");
    press({200, 100}, 0);
    // The stick covers 0 to 400 by 0 to 200 pixels.
    press({900, 600}, 1);    // outside: nothing
    moveTo({1000, 700}, 0);  // far outside, still the stick's finger
    moveTo({1000, 700}, 1);
    release({1000, 700}, 0);
    // Finger 1 went down on nothing, so its move adds no drag. There is no click either, since
    // finger 0 lifts away from the stick.
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "drag", "up"}));
    // The drag's point is not clamped to the rectangle: (1000 - 200) / 2 and (700 - 100) / 2.
    EXPECT_EQ(log.local[1], (Vec2{400, 300}));
}

// The button covers 200 x 100 pixels from the bottom left corner. Its onClick names an object's
// path, then the component and the method to call.
constexpr const char* kButton = R"(
      - name: Counter
        components: [Counter: {}]
      - name: Button
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [100, 50]}
          - Image: {}
          - Button: {onClick: ["@Canvas/Counter:Counter.hit"]}
)";

TEST_F(Interface, AButtonClicksOncePerReleaseOverIt) {
    load(kButton);
    auto& button = engine.get<Button>("@Canvas/Button");
    // A reference, so that later checks read the current count and not a copy from before the
    // taps.
    const int& fromScene = engine.get<Counter>("@Canvas/Counter").hits;
    int fromCode = 0;
    button.onClick().addListener([&] { ++fromCode; });

    tap({50, 50});
    EXPECT_EQ(fromScene, 1);
    EXPECT_EQ(fromCode, 1);

    press({50, 50});
    EXPECT_EQ(fromCode, 1) << "a press alone does not click";
    // Past the right edge at 200 pixels. Leaving does not cancel the press: what decides is where
    // the finger lifts.
    moveTo({450, 80});
    moveTo({60, 60});  // back over it
    EXPECT_EQ(fromCode, 1);
    release({60, 60});
    EXPECT_EQ(fromCode, 2);

    // A click needs both ends over the button. Here each half is tried without the other, and the
    // count must stay at 2.
    press({50, 50});
    release({500, 500});  // let go elsewhere
    press({500, 500});
    release({50, 50});  // pressed elsewhere
    EXPECT_EQ(fromCode, 2);

    button.interactable = false;
    tap({50, 50});
    EXPECT_EQ(fromCode, 2);
    // The listener bound by the scene has kept step with the one added in code.
    EXPECT_EQ(fromScene, 2);
}

TEST_F(Interface, AClickListenerLeavesWithItsOwner) {
    load(kButton);
    auto& button = engine.get<Button>("@Canvas/Button");
    GameObject& owner = engine.scene().createObject("Owner");
    int heard = 0;
    // Passing a component ties the listener to it; the listener in the test before has no owner.
    button.onClick().addListener(owner.add<Counter>(), [&] { ++heard; });
    tap({10, 10});
    EXPECT_EQ(heard, 1);
    engine.scene().destroy(owner);
    // Gives the destruction a frame to take effect before the next tap.
    engine.step();
    tap({10, 10});
    EXPECT_EQ(heard, 1);
}

TEST_F(Interface, APressedButtonTintsItsImage) {
    load(kButton);
    auto& image = engine.get<Image>("@Canvas/Button");
    press({10, 10});
    // Read while the finger is still down; the release below must bring back the plain colour.
    EXPECT_EQ(image.drawColor(), (Color{0.78f, 0.78f, 0.78f, 1}));
    release({10, 10});
    EXPECT_EQ(image.drawColor(), Color{});
}

// The handle moves within Area, which is 20 units narrower than the slider, so positions are
// measured along Area and not along the slider's own rectangle. The scene value 99 lies outside 10
// to 30 on purpose.
constexpr const char* kSlider = R"(
      - name: Counter
        components: [Counter: {}]
      - name: Slider
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [200, 20]}
          - Image: {}
          - Slider: {minValue: 10, maxValue: 30, value: 99, handleRect: "@Canvas/Slider/Area/Handle",
                     onValueChanged: ["@Canvas/Counter:Counter.take"]}
        children:
          - name: Area
            components:
              - UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, 0]}
            children:
              - name: Handle
                components:
                  - UiRect: {sizeDelta: [10, 10]}
)";

TEST_F(Interface, DraggingASliderClampsToItsRangeAndRaisesValueChanged) {
    load(kSlider);
    auto& slider = engine.get<Slider>("@Canvas/Slider");
    const auto& heard = engine.get<Counter>("@Canvas/Counter").values;
    EXPECT_EQ(slider.value(), 30) << "a scene value out of range is clamped quietly";
    EXPECT_TRUE(heard.empty());

    // The handle's area runs from 10 to 190 units, 20 to 380 pixels.
    press({200, 20});  // its middle
    EXPECT_FLOAT_EQ(slider.value(), 20);
    moveTo({1000, 20});  // past the right end
    EXPECT_FLOAT_EQ(slider.value(), 30);
    moveTo({1100, 20});  // still past: no change, no event
    moveTo({0, 20});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    release({0, 20});
    // One entry for each change: the press, the first move past the end, and the move to the left.
    // The second move past the end and the release change nothing.
    EXPECT_EQ(heard, (std::vector<float>{20, 30, 10}));
    // The handle's anchors carry the value as a fraction of the range, so the minimum sits at 0.
    EXPECT_FLOAT_EQ(engine.get<UiRect>("@Canvas/Slider/Area/Handle").anchorMin.x, 0);

    slider.wholeNumbers = true;
    press({20 + 360 * 0.33f, 20});  // a third of the way: 16.6
    // 10 + 0.33 * 20 = 16.6, which is rounded to the nearest whole number, not cut to 16.
    EXPECT_FLOAT_EQ(slider.value(), 17);
    release({20 + 360 * 0.33f, 20});
    // Set from code, a value is clamped and announced just as a dragged one is.
    slider.setValue(-5);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_EQ(heard.back(), 10);
    // Three from the drag, then 17 and 10.
    EXPECT_EQ(heard.size(), 5u);
    slider.setValueWithoutNotify(25);
    EXPECT_EQ(heard.size(), 5u);
    // The quiet setter tells no listener but still moves the handle: (25 - 10) / 20 = 0.75.
    EXPECT_FLOAT_EQ(engine.get<UiRect>("@Canvas/Slider/Area/Handle").anchorMax.x, 0.75f);

    slider.interactable = false;
    // On a live slider this press at the left end would set 10.
    press({20, 20});
    EXPECT_FLOAT_EQ(slider.value(), 25);
}

TEST_F(Interface, ACrossFadeReachesItsAlphaAtItsDurationInItsOwnTime) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        float afterThree, afterFour;  // frames of 0.25 s, the first being the one it starts in
    };
    // A fade from 1 to 0 over 1 s loses 0.25 a frame. It already takes a step in the frame it
    // starts in, so three frames leave 0.25 and the fourth reaches 0. With a time scale of 0 only
    // a fade that ignores the scale moves.
    const Case cases[] = {
        {false, 1, 0.25f, 0},
        {false, 0, 1, 1},  // frozen game time holds it
        {true, 0, 0.25f, 0},
        {true, 1, 0.25f, 0},
    };
    for (const Case& c : cases) {
        TestEngine fresh;
        fresh.registry().add<FadeOnStart>("FadeOnStart");
        // Set before the scene is loaded, so that the very first step of the fade runs under it.
        fresh.engine().time().setTimeScale(c.timeScale);
        fresh.load(
            std::string(kCanvas) +
            "      - name: Cover\n        components: [Image: {}, FadeOnStart: {ignoreTimeScale: " +
            (c.ignoreTimeScale ? "true" : "false") + "}]\n");
        const Image& image = fresh.get<Image>("@Canvas/Cover");
        fresh.step(3, 0.25f);
        EXPECT_FLOAT_EQ(image.alpha(), c.afterThree) << c.ignoreTimeScale << " " << c.timeScale;
        fresh.step(1, 0.25f);
        EXPECT_FLOAT_EQ(image.alpha(), c.afterFour) << c.ignoreTimeScale << " " << c.timeScale;
        // A further second past the end, to show that the alpha neither overshoots nor starts
        // again.
        fresh.step(4, 0.25f);
        EXPECT_FLOAT_EQ(image.alpha(), c.afterFour) << "it ends where it arrived";
    }
}

TEST_F(Interface, ACrossFadeOnAnInactiveObjectJumpsAndDeactivationHoldsIt) {
    load("      - name: Cover\n        components: [Image: {}]\n");
    auto& image = engine.get<Image>("@Canvas/Cover");
    // Runs a frame first, so that there is a last frame of 0.25 s for the fade to take.
    engine.step(1, 0.25f);
    image.crossFadeAlpha(0, 1, false);  // its first step takes the last frame's 0.25 s
    engine.step(1, 0.25f);
    // Two steps of 0.25 s, the one carried over and the one just run, take the alpha from 1 to
    // 0.5.
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
    image.gameObject().setActive(false);
    // A full second, enough to finish the fade if it went on while the object is inactive.
    engine.step(4, 0.25f);
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
    image.crossFadeAlpha(1, 5, false);
    // An inactive object cannot play a fade, so the target is set at once, whatever the duration
    // of 5 s says.
    EXPECT_FLOAT_EQ(image.alpha(), 1);
    image.gameObject().setActive(true);
    // A duration of zero on an active object also arrives at once, with no frame run in between.
    image.crossFadeAlpha(0, 0, false);
    EXPECT_FLOAT_EQ(image.alpha(), 0);
}

TEST_F(Interface, TheDrawListGoesBackToFrontWithAlphaAndSkipsWhatIsHidden) {
    load(R"(
      - name: Back
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - Image: {color: [0, 0, 0, 1], alpha: 0.5}
        children:
          - name: Front
            components: [Image: {color: [1, 0, 0, 1]}]
          - name: Hidden
            active: false
            components: [Image: {}]
          - name: Clear
            components: [Image: {color: [1, 1, 1, 0]}]
)");
    const std::vector<UiQuad> quads = drawList();
    // Of the four images the inactive one and the one with an alpha of 0 make no quad. The
    // indexing below relies on this count, hence the ASSERT.
    ASSERT_EQ(quads.size(), 2u);
    // The image's own alpha multiplies that of its colour: 1 * 0.5.
    EXPECT_EQ(quads[0].color, (Color{0, 0, 0, 0.5f}));
    // Front is a child of Back and still opaque: a parent's alpha is not handed down.
    EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 1}));
    // Quads are in pixels: the stretched image ends at the screen's width, not at half of it as it
    // would in units.
    EXPECT_EQ(quads[0].max.x, static_cast<float>(engine.engine().app().screenWidth()));
    engine.get<Canvas>("@Canvas").setEnabled(false);
    EXPECT_TRUE(drawList().empty());
}

TEST_F(Interface, AHiddenGroupIsNeitherDrawnNorTouchedAndKeepsItsObjectsActive) {
    load(R"(
      - name: Under
        components: [Image: {color: [0, 0, 1, 1]}]
      - name: Group
        components: [UiGroup: {visible: false}]
        children:
          - name: Button
            components: [Image: {color: [1, 0, 0, 1]}]
)");
    EXPECT_EQ(drawList().size(), 1u);
    // No object here has a rectangle, so each fills the canvas and both images lie under the
    // middle of the screen. With the group hidden, the touch must pass through to Under.
    EXPECT_EQ(engine.engine().ui().raycast(engine.screenMiddle()), &engine.object("@Canvas/Under"));
    // Hiding is not deactivating: the button stays active while it is neither drawn nor hit.
    EXPECT_TRUE(engine.object("@Canvas/Group/Button").activeInHierarchy());
    // Takes effect at once, as no frame is run before the checks.
    engine.get<UiGroup>("@Canvas/Group").visible = true;
    EXPECT_EQ(drawList().size(), 2u);
    EXPECT_EQ(engine.engine().ui().raycast(engine.screenMiddle()),
              &engine.object("@Canvas/Group/Button"));
}

// A phone's notch at the left and its home bar at the bottom: a canvas in the safe area
// keeps its corner controls clear of both; one over the whole screen does not.
TEST_F(Interface, ACanvasInTheSafeAreaKeepsItsCornersClearOfTheInsets) {
    // The insets are given as left, top, right and bottom in pixels. The cast is to a reference,
    // so an app of another type would throw here.
    dynamic_cast<SystemApp&>(engine.engine().app()).setSafeAreaInsets({100, 0, 40, 30});
    load(R"(
      - name: Corner
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [10, 10]}
          - Image: {}
)");
    // Works the rectangle out anew at each call, so it follows the change to the canvas.
    const auto corner = [&] { return rectFrameOf(engine.object("@Canvas/Corner"))->screenRect(); };
    EXPECT_EQ(corner().min, (Vec2{0, 0}));
    engine.get<Canvas>("@Canvas").inSafeArea = true;
    // The insets are not multiplied by the canvas's factor of 2: 100 pixels stay 100.
    EXPECT_EQ(corner().min, (Vec2{100, 30}));
    const float width = static_cast<float>(engine.engine().app().screenWidth());
    EXPECT_EQ(engine.get<Canvas>("@Canvas").frame().screenRect().max.x, width - 40);
}

TEST_F(Interface, TextIsLaidOutInsideItsRectangleAsAligned) {
    load(R"(
      - name: Label
        components:
          - UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [300, 200]}
          - Text: {text: "Game over", fontSize: 20, alignment: 4}
)");
    // at(0) throws on an empty list, so a label that draws nothing fails the test instead of
    // reading past the end.
    auto bounds = [](const std::vector<UiQuad>& quads) {
        ScreenRect b{quads.at(0).min, quads.at(0).max};
        for (const UiQuad& q : quads) b = {glm::min(b.min, q.min), glm::max(b.max, q.max)};
        return b;
    };
    const std::vector<UiQuad> centred = drawList();
    // "Game over" has nine characters, and the space makes no quad.
    ASSERT_EQ(centred.size(), 8u) << "one quad a visible letter";
    ASSERT_TRUE(centred[0].texture);
    const ScreenRect b = bounds(centred);
    // The rectangle is 600 x 400 pixels, so its middle is (300, 200). The height gets a wider
    // tolerance because the box round the letters depends on their shapes.
    EXPECT_NEAR((b.min.x + b.max.x) / 2, 300, 3);
    EXPECT_NEAR((b.min.y + b.max.y) / 2, 200, 8);
    EXPECT_NEAR(b.max.y - b.min.y, 30, 8) << "capitals of 20 units at 2 pixels a unit";

    auto& text = engine.get<Text>("@Canvas/Label");
    text.alignment = TextAnchor::UpperLeft;
    text.text = "Game over Game over Game over Game over";  // wider than the rectangle
    const ScreenRect wrapped = bounds(drawList());
    EXPECT_GE(wrapped.min.x, 0);
    EXPECT_LE(wrapped.max.x, 600);
    EXPECT_LE(wrapped.max.y, 400);
    // One line came to about 30 pixels above, so more than 60 takes at least a second line.
    EXPECT_GT(wrapped.max.y - wrapped.min.y, 60) << "more than one line";
}

TEST(InterfaceFont, AMissingFontIsReportedAndDrawsNothing) {
    Log log;
    // A font that cannot be read gives a null pointer and a log line, not an exception.
    EXPECT_EQ(Font::load("/no/such/font.ttf", log), nullptr);
    EXPECT_TRUE(log.contains("/no/such/font.ttf: cannot read the interface font"));
}

// What a font lays out for a text: each glyph's place, its part of the atlas and the atlas.
struct Laid {
    // Seven numbers for each quad, one quad after another.
    std::vector<float> places;
    std::vector<std::uint8_t> atlas;
    // Compares the floats exactly: an atlas read back has to give the very same layout, not a
    // close one.
    bool operator==(const Laid&) const = default;
};

Laid laidOut(const std::string& fontFile, float pixelSize) {
    Log log;
    // The font is loaded anew at each call, so two calls share no Font object.
    const std::unique_ptr<Font> font = Font::load(fontFile, log);
    std::vector<UiQuad> quads;
    font->layout({{0, 0}, {600, 200}}, "Adverts and your data", pixelSize, {1, 1, 1, 1},
                 TextAnchor::MiddleCenter, quads);
    Laid laid;
    for (const UiQuad& q : quads) {
        laid.places.insert(laid.places.end(),
                           {q.min.x, q.min.y, q.max.x, q.max.y, q.uvMin.x, q.uvMin.y, q.uvMax.x});
    }
    // The pixels of the first quad's texture stand for the whole text.
    if (!quads.empty()) laid.atlas = quads.front().texture->rgba;
    return laid;
}

// Atlases kept in the cache: read back the same as baked, baked again when the kept one
// is damaged, and a font of other bytes gets atlases of its own.
TEST(InterfaceFont, KeptAtlasesLayOutAsBakedOnesAndFollowTheFontsBytes) {
    // Made before the first layout, so that the atlas baked there is among the files counted
    // below.
    const testing::CacheFolder cache("velmora-fonts");
    const Laid baked = laidOut(kDefaultFontPath, 31);
    ASSERT_FALSE(baked.places.empty());
    ASSERT_EQ(cache.files().size(), 1u);
    EXPECT_EQ(laidOut(kDefaultFontPath, 31), baked) << "from the cache";
    const std::filesystem::path kept = cache.files().front();
    const auto whole = std::filesystem::file_size(kept);
    // Half the file is gone, so the next layout has to notice the damage and bake again. The size
    // check below shows that the good copy also replaced the bad one.
    std::filesystem::resize_file(kept, whole / 2);
    EXPECT_EQ(laidOut(kDefaultFontPath, 31), baked) << "the kept atlas cut short";
    EXPECT_EQ(std::filesystem::file_size(kept), whole) << "kept again whole";
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Same text and size but another font file. The count of two shows that its atlas was added
    // beside the first and did not overwrite it.
    EXPECT_NE(laidOut(bold, 31), baked);
    EXPECT_EQ(cache.files().size(), 2u);
}

TEST_F(Interface, TheLookPadTurnsByTheDistanceDraggedWhateverTheFrameRate) {
    const std::string pad =
        "      - name: Pad\n        components:\n"
        "          - UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
        "          - Image: {color: [1, 1, 1, 0]}\n          - TouchPad: {dragSpeedForFullAxis: "
        "100}\n";
    // Half a second is a whole number of frames at each rate: 15, 30 and 72.
    for (int fps : {30, 60, 144}) {
        TestEngine fresh;
        fresh.load(std::string(kCanvas) + pad);
        const TouchPad& touchPad = fresh.get<TouchPad>("@Canvas/Pad");
        Input& in = fresh.engine().input();
        const float dt = 1.0f / static_cast<float>(fps);
        // The press gets a frame of its own, so that the drag is measured from a finger already
        // down.
        in.pointerDown(0, {100, 100});
        fresh.step(1, dt);
        // 400 pixels right and 200 down over half a second: 200 and -100 units.
        float turnedRight = 0, turnedUp = 0;
        const int frames = fps / 2;
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / frames;
            // Each position is worked out from the start, not added to the last, so rounding does
            // not build up over 72 frames.
            in.pointerMove(0, Vec2{100, 100} + Vec2{400, -200} * t);
            fresh.step(1, dt);
            // The axis is a speed, so it is summed over time. 200 units in half a second is 400 a
            // second, an axis of 4 at 100 for a full axis, and 4 * 0.5 s = 2. Capping the axis at
            // 1 would break this.
            turnedRight += touchPad.axis("Horizontal") * dt;
            turnedUp += touchPad.axis("Vertical") * dt;
        }
        EXPECT_NEAR(turnedRight, 2, 1e-3) << fps << " fps";
        // Screen y grows upwards, so the drag down of 100 units turns by -1.
        EXPECT_NEAR(turnedUp, -1, 1e-3) << fps << " fps";
        fresh.step(1, dt);
        EXPECT_EQ(touchPad.axis("Horizontal"), 0) << "a finger held still turns nothing";
        // A name the pad does not serve reads as 0.
        EXPECT_EQ(touchPad.axis("Jump"), 0);
    }
}

TEST_F(Interface, KeysPressTheStickAsAFingerWould) {
    // The appended line joins the component list that stick() leaves open.
    load(stick({0.5f, 0.5f}) + "          - KeyboardStick: {}\n");
    auto& log = engine.get<PointerLog>("@Canvas/Stick");
    input().keyDown('d');
    engine.step();
    ASSERT_EQ(log.events, (std::vector<std::string>{"down"}));
    // The local point is (200, 0), a whole width of the rectangle from its pivot. It comes with
    // the press itself, without a drag to follow.
    EXPECT_EQ(log.local.back() / (Vec2{200, 100}), (Vec2{1, 0})) << "a full push to the right";
    input().keyDown(keycode::kUp);
    engine.step();
    const Vec2 diagonal = log.local.back() / Vec2{200, 100};
    EXPECT_EQ(log.events.back(), "drag");
    // Two keys together still push with a length of 1, so each axis gets the root of one half and
    // a diagonal is no stronger than a straight push.
    EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(diagonal.y, std::sqrt(0.5f), 1e-5);
    engine.step();
    EXPECT_EQ(log.events.size(), 2u) << "held keys send nothing new";
    // Both keys go up within one frame, so the stick goes straight to "up" with no drag back to a
    // single direction.
    input().keyUp('d');
    input().keyUp(keycode::kUp);
    engine.step();
    EXPECT_EQ(log.events.back(), "up");
    // Down, drag and up; letting go of the keys makes no click.
    EXPECT_EQ(log.events.size(), 3u);
}

}  // namespace
}  // namespace velmora
