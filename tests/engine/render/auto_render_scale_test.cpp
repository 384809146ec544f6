/*
 * Runs AutoRenderScale against simulated machines, with no renderer and no real clock. A loop asks
 * it for a percentage, lets the machine turn that into a work time, reports the time back and
 * moves the simulated clock on. The tests then read the recorded frames for changes of scale, slow
 * frames and the pace of the climb. The follower keeps its state between runs, so a test can let
 * it settle in one and watch it in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render_scale.h"

namespace velmora {
namespace {

// Seconds for one frame at 60 frames a second, about 0.0167.
constexpr float kBudget60 = 1.0f / 60;

// A machine whose frame takes `work(percent)` seconds; most of it is the scene's pixels.
using Machine = std::function<float(int percent, float time)>;

// `jitter` spreads the frames evenly over that share either side.
Machine pixelBound(float fullScaleWork, float jitter = 0) {
    // The seed lives in the returned function, so noise differs from frame to frame while each new
    // machine repeats the same sequence.
    return [fullScaleWork, jitter, seed = 1u](int percent, float) mutable {
        // The seed is unsigned because the product overflows: unsigned values wrap, where signed
        // overflow would be undefined.
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly; dividing by 2^24 and
        // stretching gives noise from -1 up to just below 1.
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        const float scale = static_cast<float>(percent) / 100;
        // A tenth of the work is fixed and the rest follows the pixel count, the square of the
        // scale. At 50 % that is 0.1 + 0.9 * 0.25 = 0.325 of the full work.
        return fullScaleWork * (0.1f + 0.9f * scale * scale) * (1 + jitter * noise);
    };
}

struct Frame {
    float time;
    int percent;
    float work;
};

// Frames paced to the cap: a frame that is done early waits for it, a slow one does not.
std::vector<Frame> play(AutoRenderScale& follower, const Machine& machine, float seconds,
                        float budget = kBudget60, float startTime = 0) {
    std::vector<Frame> frames;
    for (float time = startTime; time < startTime + seconds;) {
        // Read before the frame is reported, so a change made by frameDrawn first shows in the
        // next recorded frame.
        const int percent = follower.percent();
        const float work = machine(percent, time);
        frames.push_back({time, percent, work});
        // Work of half a budget still takes a whole budget of time, so elapsed time alone would
        // hide the room left under the cap; both are passed on.
        const float elapsed = std::max(work, budget);
        follower.frameDrawn(work, budget, elapsed);
        time += elapsed;
    }
    return frames;
}

// Counts changes between recorded frames only. One made after the last frame shows in
// follower.percent() but not here.
int changes(const std::vector<Frame>& frames) {
    int n = 0;
    for (size_t i = 1; i < frames.size(); ++i) n += frames[i].percent != frames[i - 1].percent;
    return n;
}

TEST(AutoRenderScale, SettlesWhereTheFramesFitTheCapAndStaysThere) {
    struct Case {
        const char* machine;
        float fullScaleWork;
        float jitter;
        float budget;
        int lowest, highest;
    };
    // The ranges follow from pixelBound. Twice the budget at 65 % takes 2 * 0.48 = 0.96 budgets
    // and fits, while 70 % takes 1.08. At four times the budget even 50 % takes 1.3, so the
    // follower can only rest at its lowest scale.
    const Case cases[] = {
        {"fast: full scale with room", 0.5f * kBudget60, 0, kBudget60, 100, 100},
        {"a little slow", 1.3f * kBudget60, 0, kBudget60, 70, 80},
        {"a little slow and uneven", 1.3f * kBudget60, 0.15f, kBudget60, 65, 80},
        {"twice too slow", 2.0f * kBudget60, 0, kBudget60, 50, 65},
        {"twice too slow and uneven", 2.0f * kBudget60, 0.15f, kBudget60, 50, 65},
        {"too slow even at the lowest scale", 4 * kBudget60, 0, kBudget60, 50, 50},
        {"a little slow for 60, fast for the 30 cap", 1.3f * kBudget60, 0, 2 * kBudget60, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        AutoRenderScale follower;
        const Machine machine = pixelBound(c.fullScaleWork, c.jitter);
        const std::vector<Frame> first = play(follower, machine, 5, c.budget);
        const int settled = follower.percent();
        EXPECT_GE(settled, c.lowest);
        EXPECT_LE(settled, c.highest);
        EXPECT_LE(changes(first), 2) << "down in one or two drops, not step by step";
        // Follower and machine carry on from the first run, noise included, so a change here would
        // be one made after settling.
        const std::vector<Frame> later = play(follower, machine, 60, c.budget, first.back().time);
        EXPECT_EQ(changes(later), 0) << "a steady machine gets a steady picture";
        // At the lowest scale the work may still be over the budget, as there is nothing lower to
        // go to.
        if (settled > AutoRenderScale::kLowestPercent) {
            EXPECT_LE(later.back().work, c.budget * (1 + c.jitter)) << "settled where frames fit";
        }
    }
}

TEST(AutoRenderScale, TooSlowFramesAreMetWithinASecondOfTheLoadFramesBeingOver) {
    AutoRenderScale follower;
    const std::vector<Frame> frames = play(follower, pixelBound(2 * kBudget60), 3);
    const auto fitting = std::find_if(frames.begin(), frames.end(),
                                      [](const Frame& f) { return f.work <= kBudget60; });
    ASSERT_NE(fitting, frames.end());
    // Counted from the follower's first frame, so this covers both the frames it passes over at
    // the start and the second it has to react. At two budgets a frame, 1.5 seconds are 45 slow
    // frames.
    EXPECT_LT(fitting->time, 1.5f);
}

// One or two slow frames in a row are a shader compiled or a picture uploaded, not the
// machine's pace; nor are the frames just after a level has loaded.
TEST(AutoRenderScale, SpikesAndTheFramesAfterALoadAreNotCounted) {
    const Machine fast = pixelBound(0.5f * kBudget60);
    int frame = 0;
    // Frames 0 and 1 of every 40 are slow, never three in a row. The counter is captured by
    // reference, so setting it to 0 below starts the next pattern from its beginning.
    const Machine spiky = [&](int percent, float time) {
        return frame++ % 40 < 2 ? 6 * kBudget60 : fast(percent, time);
    };
    AutoRenderScale follower;
    EXPECT_EQ(changes(play(follower, spiky, 30)), 0);
    EXPECT_EQ(follower.percent(), 100);

    frame = 0;
    // The 12 slow frames last 12 * 4 / 60 = 0.8 seconds, and restart must make the follower pass
    // over them.
    const Machine loading = [&](int percent, float time) {
        return frame++ < 12 ? 4 * kBudget60 : fast(percent, time);
    };
    follower.restart();
    EXPECT_EQ(changes(play(follower, loading, 10)), 0);
    EXPECT_EQ(follower.percent(), 100);

    AutoRenderScale settledLow;
    play(settledLow, pixelBound(2 * kBudget60), 5);
    const int settled = settledLow.percent();
    settledLow.restart();
    EXPECT_EQ(changes(play(settledLow, pixelBound(2 * kBudget60), 5)), 0);
    EXPECT_EQ(settledLow.percent(), settled) << "a load does not start the search again";
}

TEST(AutoRenderScale, ClimbsBackOneSmallStepAtATimeWhenTheMachineHasRoomAgain) {
    // A new machine is built for each frame, which would restart its noise each time; with a
    // jitter of 0 there is none to restart.
    const Machine busyThenIdle = [](int percent, float time) {
        return pixelBound(time < 5 ? 2 * kBudget60 : 0.4f * kBudget60)(percent, time);
    };
    AutoRenderScale follower;
    const std::vector<Frame> frames = play(follower, busyThenIdle, 40);
    EXPECT_EQ(follower.percent(), 100);
    // The work drops at second 5, so the first rise is timed from there.
    float lastRise = 5;
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].percent <= frames[i - 1].percent) continue;
        EXPECT_EQ(frames[i].percent - frames[i - 1].percent, AutoRenderScale::kStepPercent);
        EXPECT_GT(frames[i].time - lastRise, 1) << "no faster than a step a second";
        lastRise = frames[i].time;
    }
}

// A machine whose work leaps past the cap above 80 %: an estimate from below sees room
// for 80 every time, and each try of it is a slow frame and a visible change.
TEST(AutoRenderScale, AScaleThatProvedTooSlowIsTriedLessAndLessOften) {
    // At 75 % the work is 0.55 budgets. Scaled by pixel count, 80 % would seem to need 0.55 * (80
    // / 75)² = 0.63, but it takes 1.2.
    const Machine cliff = [](int percent, float) {
        return percent >= 80 ? 1.2f * kBudget60 : 0.55f * kBudget60;
    };
    AutoRenderScale follower;
    const std::vector<Frame> frames = play(follower, cliff, 180);
    int tries = 0;
    float slowSeconds = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        // Only a crossing from below 80 counts, so several frames spent up there are one try, and
        // the start at 100 % is none.
        tries += frames[i].percent >= 80 && frames[i - 1].percent < 80;
        // Adds the whole work time, not just the excess. A frame at 1.2 budgets takes 0.02
        // seconds, so the limit of 3 seconds allows fewer than 150 such frames, those at the start
        // included.
        if (frames[i].work > kBudget60) slowSeconds += frames[i].work;
    }
    EXPECT_LE(tries, 4) << "in three minutes";
    EXPECT_LT(slowSeconds, 3) << "of three minutes";
    EXPECT_LT(follower.percent(), 80);
}

}  // namespace
}  // namespace velmora
