/*
 * Runs coroutine sequences owned by a component and checks on which frame each step happens and
 * what ends a sequence early. Stepper's sequences raise a counter between waits, so a test reads
 * progress from `steps` after moving a TestEngine on by frames or seconds. Starting runs the body
 * up to its first wait; the rest runs only as the engine steps. The last test covers the callback
 * timers repeat and invoke in the same way.
 */
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Counts the steps of its sequences.
class Stepper : public Component {
  public:
    int steps = 0;
    // Never assigned, so that failsHalfway has an empty reference to fail on.
    Ref<GameObject> nobody;

    Sequence waitThenStep(float seconds) {
        ++steps;
        co_await wait(seconds);
        ++steps;
    }
    Sequence unscaledWait(float seconds) {
        co_await waitUnscaled(seconds);
        ++steps;
    }
    Sequence everyFrame() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    Sequence failsHalfway() {
        ++steps;
        co_await nextFrame();
        nobody->setActive(false);
        ++steps;
    }
};

class Sequences : public ::testing::Test {
  protected:
    Stepper& make(const std::string& name = "S") {
        return engine.scene().createObject(name).add<Stepper>();
    }
    TestEngine engine;
};

TEST_F(Sequences, TheFirstStepRunsInsideTheStartingCall) {
    Stepper& s = make();
    s.startSequence(s.waitThenStep(1));
    EXPECT_EQ(s.steps, 1);
}

TEST_F(Sequences, AWaitOfZeroStillWaitsOneFrame) {
    Stepper& s = make();
    s.startSequence(s.waitThenStep(0));
    EXPECT_EQ(s.steps, 1);
    engine.step();
    EXPECT_EQ(s.steps, 2);
}

TEST_F(Sequences, AWaitEndsOnTheFrameItsSecondsHavePassed) {
    Stepper& s = make();
    s.startSequence(s.waitThenStep(1.0f));
    // Sixty default steps make one second: after 59 the wait of 1 is still open, and the 60th ends
    // it.
    engine.step(59);
    EXPECT_EQ(s.steps, 1);
    engine.step();
    EXPECT_EQ(s.steps, 2);
}

TEST_F(Sequences, TimeScaleZeroFreezesScaledWaitsButNotUnscaledOnes) {
    Stepper& scaled = make("Scaled");
    Stepper& unscaled = make("Unscaled");
    scaled.startSequence(scaled.waitThenStep(0.5f));
    unscaled.startSequence(unscaled.unscaledWait(0.5f));
    engine.engine().time().setTimeScale(0);
    // Two seconds pass unscaled, enough for the unscaled wait of 0.5, while the scaled wait uses
    // up none of its own.
    engine.stepSeconds(2);
    EXPECT_EQ(scaled.steps, 1);
    // unscaledWait counts only after its wait, so 1 means finished here, while the same 1 for
    // `scaled` means still waiting.
    EXPECT_EQ(unscaled.steps, 1);
    EXPECT_FLOAT_EQ(engine.engine().time().deltaTime(), 0);
    engine.engine().time().setTimeScale(1);
    engine.stepSeconds(0.5f);
    EXPECT_EQ(scaled.steps, 2);
}

TEST_F(Sequences, DeactivatingTheObjectEndsItsSequencesButDisablingTheComponentDoesNot) {
    Stepper& disabled = make("Disabled");
    Stepper& deactivated = make("Deactivated");
    disabled.startSequence(disabled.everyFrame());
    deactivated.startSequence(deactivated.everyFrame());
    disabled.setEnabled(false);
    deactivated.gameObject().setActive(false);
    engine.step(3);
    // One step inside the starting call plus one in each of the 3 frames.
    EXPECT_EQ(disabled.steps, 4);
    EXPECT_EQ(deactivated.steps, 1);
    deactivated.gameObject().setActive(true);
    engine.step(3);
    EXPECT_EQ(deactivated.steps, 1);  // ended, not paused
}

TEST_F(Sequences, ASequenceCannotStartOnAnInactiveObject) {
    Stepper& s = make();
    s.gameObject().setActive(false);
    // The sequence object is made before the start is refused, yet its body has not begun: the
    // result is 0 and `steps` stays 0.
    EXPECT_EQ(s.startSequence(s.waitThenStep(0)), 0u);
    EXPECT_EQ(s.steps, 0);
}

TEST_F(Sequences, RemovingTheObjectEndsItsSequences) {
    Stepper& s = make();
    s.startSequence(s.everyFrame());
    s.destroy(s.gameObject());
    engine.step(2);
    EXPECT_EQ(engine.engine().runningSequences(), 0u);
}

TEST_F(Sequences, AFailureEndsOnlyItsOwnSequence) {
    Stepper& s = make();
    s.startSequence(s.failsHalfway());
    s.startSequence(s.everyFrame());
    engine.step(3);
    EXPECT_EQ(s.steps, 1 + 1 + 3);  // failsHalfway's first step, then everyFrame's 1 + 3
    EXPECT_EQ(engine.engine().runningSequences(), 1u);
    EXPECT_TRUE(engine.log().contains("failsHalfway"));
}

TEST_F(Sequences, StoppingFromInsideASequenceIsSafe) {
    Stepper& s = make();
    struct SelfStopper : Component {
        int steps = 0;
        Sequence run() {
            for (;;) {
                ++steps;
                co_await nextFrame();
                // The start counts 1; the first frame resumes here, loops round to count 2 and
                // suspends, and the next two frames do not resume it.
                stopAllSequences();
            }
        }
    };
    auto& stopper = s.gameObject().add<SelfStopper>();
    stopper.startSequence(stopper.run());
    engine.step(3);
    // The step that stopped it runs on to its next wait, and nothing after that.
    EXPECT_EQ(stopper.steps, 2);
}

TEST_F(Sequences, RepeatCallsAfterTheFirstDelayAndThenEveryPeriod) {
    Stepper& s = make();
    int calls = 0;
    s.repeat(0.5f, 1.0f, [&] { ++calls; });
    engine.stepSeconds(0.45f);
    EXPECT_EQ(calls, 0);
    engine.stepSeconds(0.06f);
    EXPECT_EQ(calls, 1);
    // About 2.51 seconds have now passed, which takes in the calls due at 0.5, 1.5 and 2.5.
    engine.stepSeconds(2.0f);
    EXPECT_EQ(calls, 3);
    int once = 0;
    s.invoke(0.1f, [&] { ++once; });
    engine.stepSeconds(1.0f);
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace velmora
