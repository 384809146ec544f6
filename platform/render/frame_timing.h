#pragma once
// How long the renderer's frames take, for Auto render scale. Where the graphics card
// offers timer queries, each frame's drawing is timed on the card and the result read
// back frames later, once it is there: waiting for the card would stop the processor and
// the card from working side by side, and Auto itself would make the game slower. Where
// the card offers none, each frame is waited for to its end and timed whole.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render_scale.h"

namespace velmora {

// The card's timer queries, one to each slot of a small ring.
class CardTimer {
  public:
    virtual ~CardTimer() = default;
    // Times the card's work from now to end() in the slot's query.
    virtual void begin(std::size_t slot) = 0;
    virtual void end() = 0;
    // Whether the slot's result is there; never waits for it.
    virtual bool ready(std::size_t slot) = 0;
    // The slot's result, once ready.
    virtual double seconds(std::size_t slot) = 0;
    // Whether anything since the last ask (the card's clock changed, it was reset) made
    // the timings of that while meaningless.
    virtual bool disjoint() = 0;
};

class FrameTiming {
  public:
    using Clock = std::function<double()>;
    // A card this many frames behind is too slow whatever it answers; a frame it cannot
    // time for want of a query counts by its lateness.
    static constexpr std::size_t kSlots = 4;

    // Without a card timer, each frame is timed up to the end of `waitForCard`.
    FrameTiming(std::unique_ptr<CardTimer> card, std::function<void()> waitForCard,
                Clock now = steadySeconds);

    bool onTheCard() const { return card_ != nullptr; }
    // Around the drawing of one frame at the render scale `scale`. frameDrawn() gives the
    // frames whose work has become known, oldest first, valid until the next call.
    void frameStarted(float scale);
    std::span<const FrameWork> frameDrawn();

    static double steadySeconds();

  private:
    struct Slot {
        bool inFlight = false;
        // A disjoint event came while it was in flight.
        bool spoilt = false;
        double started = 0;
        float callSeconds = 0;
        float scale = 1;
    };
    void collectReady();
    void take(const Slot& slot, double cardSeconds, double now);
    void throwAwayTimings();

    std::unique_ptr<CardTimer> card_;
    std::function<void()> waitForCard_;
    Clock now_;
    std::array<Slot, kSlots> slots_{};
    std::size_t next_ = 0;
    std::size_t oldest_ = 0;
    std::size_t inFlight_ = 0;
    bool open_ = false;
    bool timing_ = false;
    double started_ = 0;
    float scale_ = 1;
    std::vector<FrameWork> known_;
};

}  // namespace velmora
