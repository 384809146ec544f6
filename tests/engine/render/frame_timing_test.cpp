/*
 * Drives FrameTiming with a pretend card and a clock moved by hand, so that every duration is
 * exact and nothing really waits. Each draw runs one frame from start to end and returns the
 * timings that became known in it; between draws a test calls answer to make a chosen frame's
 * query ready. The fake timer also checks the order of calls, failing the test on overlapping
 * queries, on reuse of one still out, or on a result read too early.
 */
#include "platform/render/frame_timing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace velmora {
namespace {

// A driver's timer queries whose results come when the test says, and which fails the
// test when asked for a result that is not there or to reuse a query still out.
struct FakeCard {
    struct Query {
        bool out = false;
        bool ready = false;
        double seconds = 0;
    };
    std::array<Query, FrameTiming::kSlots> queries{};
    // Slots in the order they were begun. A frame that found no free query adds no entry, so an
    // index matches the frame's number only while every frame has had one.
    std::vector<std::size_t> begun;
    bool disjointPending = false;
    bool running = false;
};

class FakeCardTimer : public CardTimer {
  public:
    explicit FakeCardTimer(FakeCard& card) : card_(card) {}
    void begin(std::size_t slot) override {
        EXPECT_FALSE(card_.running) << "one query at a time";
        EXPECT_FALSE(card_.queries[slot].out) << "a query still out begun again";
        // Clears the ready flag and the seconds left from the slot's last use.
        card_.queries[slot] = {true, false, 0};
        card_.begun.push_back(slot);
        card_.running = true;
    }
    void end() override {
        EXPECT_TRUE(card_.running);
        card_.running = false;
    }
    bool ready(std::size_t slot) override {
        EXPECT_TRUE(card_.queries[slot].out) << "asked of a query never begun";
        return card_.queries[slot].ready;
    }
    double seconds(std::size_t slot) override {
        FakeCard::Query& query = card_.queries[slot];
        EXPECT_TRUE(query.ready) << "a result read before it was there waits for the card";
        // Reading the result is what frees the slot; asking whether it is ready does not.
        query.out = false;
        return query.seconds;
    }
    // An event is reported once: asking clears it.
    bool disjoint() override { return std::exchange(card_.disjointPending, false); }

  private:
    FakeCard& card_;
};

// Frames at 60 a second whose calls take `callSeconds`, on a clock the test moves.
class Frames {
  public:
    // A null card means no timer queries, so the timing falls back on waitForCard. The clock is
    // read through this object, so it must stay where it was built.
    explicit Frames(
        FakeCard* card, std::function<void()> waitForCard = [] {})
        : timing_(card ? std::make_unique<FakeCardTimer>(*card) : nullptr, std::move(waitForCard),
                  [this] { return clock; }) {}
    std::vector<FrameWork> draw(float callSeconds, float scale = 1) {
        const double started = clock;
        timing_.frameStarted(scale);
        clock += callSeconds;
        const auto known = timing_.frameDrawn();
        // Fills the frame up to 1/60 s after the calls were timed: 2 ms of calls from 100 leave
        // the clock at about 100.0167. Calls longer than that are not cut short.
        clock = std::max(clock, started + 1.0 / 60);
        return {known.begin(), known.end()};
    }
    double clock = 100;

  private:
    FrameTiming timing_;
};

// The card answers the query of the `frame`th frame drawn (from 0).
void answer(FakeCard& card, std::size_t frame, double seconds) {
    // Throws when that frame never began a query, rather than answering some other one.
    FakeCard::Query& query = card.queries[card.begun.at(frame)];
    query.ready = true;
    query.seconds = seconds;
}

std::vector<float> secondsOf(const std::vector<FrameWork>& known) {
    std::vector<float> seconds;
    for (const FrameWork& work : known) {
        // Only for frames timed by the card; those that count by their lateness are checked field
        // by field.
        EXPECT_FALSE(work.lateCounts);
        seconds.push_back(work.seconds);
    }
    return seconds;
}
using Seconds = std::vector<float>;

TEST(FrameTiming, AResultIsTakenOnlyOnceTheCardHasItAndNeverWaitedFor) {
    FakeCard card;
    Frames frames(&card);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{});
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{}) << "the first frame's is not there yet";
    answer(card, 0, 0.011);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{0.011f});
    // Results come out in the order of the frames: the third frame's is held back until the
    // second's is there, then both come at once.
    answer(card, 2, 0.013);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{}) << "the second frame's comes first";
    answer(card, 1, 0.012);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), (Seconds{0.012f, 0.013f}));
}

TEST(FrameTiming, AFramesWorkIsTheLongerOfTheCardsAndTheCallsAtTheScaleItWasDrawnAt) {
    struct Case {
        const char* bound;
        double card;
        float calls;
        float expected;
    };
    const Case cases[] = {
        {"by the card", 0.014, 0.003f, 0.014f},
        {"by the calls", 0.004, 0.009f, 0.009f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        FakeCard card;
        Frames frames(&card);
        frames.draw(c.calls, 0.65f);
        answer(card, 0, c.card);
        // Drawn at the default scale, so the 0.65 expected below can only have been kept with the
        // first frame.
        const std::vector<FrameWork> known = frames.draw(0.001f);
        ASSERT_EQ(known.size(), 1u);
        EXPECT_FLOAT_EQ(known[0].seconds, c.expected);
        EXPECT_FLOAT_EQ(known[0].scale, 0.65f);
    }
}

TEST(FrameTiming, AResultLongerThanTheTimeSinceItsFrameBeganIsNoTiming) {
    FakeCard card;
    Frames frames(&card);
    frames.draw(0.002f);
    // Only about a sixtieth of a second has passed on the clock, so the card cannot have worked
    // this long.
    answer(card, 0, 51824.08);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{});
    answer(card, 1, 0.003);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{0.003f}) << "the next result counts again";
}

// A card that many frames behind may not answer for a long while; meanwhile the frames it
// cannot time count by their lateness, as when they are waited for.
TEST(FrameTiming, WithEveryQueryOutAFrameCountsByItsLatenessUntilOneComesBack) {
    FakeCard card;
    Frames frames(&card);
    for (std::size_t i = 0; i < FrameTiming::kSlots; ++i) {
        EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{});
    }
    // No query is free, so this frame is reported at once, with its call time and its own scale.
    const std::vector<FrameWork> untimed = frames.draw(0.003f, 0.9f);
    ASSERT_EQ(untimed.size(), 1u);
    EXPECT_FLOAT_EQ(untimed[0].seconds, 0.003f);
    EXPECT_FLOAT_EQ(untimed[0].scale, 0.9f);
    EXPECT_TRUE(untimed[0].lateCounts);
    answer(card, 0, 0.05);
    // The answer is taken in this frame, but too late to time it: it had already started without a
    // query. Hence two entries, its own first.
    const std::vector<FrameWork> answered = frames.draw(0.002f);
    ASSERT_EQ(answered.size(), 2u) << "still untimed, and the first frame's answer";
    EXPECT_EQ(secondsOf({answered[1]}), Seconds{0.05f});
    EXPECT_EQ(card.begun.size(), FrameTiming::kSlots) << "a query still out is never begun";
    // This frame has the freed query, so it reports nothing until the card answers.
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{});
    EXPECT_EQ(card.begun.size(), FrameTiming::kSlots + 1) << "the freed query times the next";
}

// A disjoint event makes the timings around it meaningless: those read with it and those
// still out.
TEST(FrameTiming, ADisjointEventThrowsAwayTheTimingsItCouldHaveSpoilt) {
    FakeCard card;
    Frames frames(&card);
    frames.draw(0.002f);
    frames.draw(0.002f);
    answer(card, 0, 0.01);
    // Three queries have been begun by the time the event is seen: the first is read with it, the
    // other two are still out and must be dropped as well.
    card.disjointPending = true;
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{}) << "read with the event";
    answer(card, 1, 0.01);
    answer(card, 2, 0.01);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{}) << "out during the event";
    // Begun after the event, so this one counts.
    answer(card, 3, 0.012);
    EXPECT_EQ(secondsOf(frames.draw(0.002f)), Seconds{0.012f});
}

TEST(FrameTiming, WithoutTimerQueriesEachFrameIsWaitedForAndTimedWhole) {
    // The wait has to move the clock of an object not yet built when the lambda is written; the
    // pointer is set before the first draw runs it.
    Frames* self = nullptr;
    int waits = 0;
    Frames frames(nullptr, [&] {
        ++waits;
        self->clock += 0.02;
    });
    self = &frames;
    for (float scale : {1.0f, 0.8f}) {
        const std::vector<FrameWork> known = frames.draw(0.003f, scale);
        ASSERT_EQ(known.size(), 1u);
        // 3 ms of calls and 20 ms of waiting: the whole frame counts.
        EXPECT_NEAR(known[0].seconds, 0.023f, 1e-6f);
        EXPECT_EQ(known[0].scale, scale);
        EXPECT_TRUE(known[0].lateCounts);
    }
    EXPECT_EQ(waits, 2);
}

// A frame whose drawing failed half way never called frameDrawn: its query must not stay
// running into the next frame's.
TEST(FrameTiming, AFrameLeftUnfinishedDoesNotLeaveItsQueryRunning) {
    FakeCard card;
    FrameTiming timing(std::make_unique<FakeCardTimer>(card), [] {});
    timing.frameStarted(1);
    // Starting again without frameDrawn must end the first query before beginning the second, or
    // the fake's check for one query at a time fails.
    timing.frameStarted(1);
    timing.frameDrawn();
    EXPECT_FALSE(card.running);
    EXPECT_EQ(card.begun.size(), 2u);
}

}  // namespace
}  // namespace velmora
