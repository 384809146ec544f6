#include "platform/render/frame_timing.h"

#include <algorithm>
#include <chrono>

namespace velmora {

FrameTiming::FrameTiming(std::unique_ptr<CardTimer> card, std::function<void()> waitForCard,
                         Clock now)
    : card_(std::move(card)), waitForCard_(std::move(waitForCard)), now_(std::move(now)) {
    known_.reserve(kSlots);
}

double FrameTiming::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameTiming::frameStarted(float scale) {
    // A frame whose drawing failed half way must not leave its query running: the card
    // times one at a time.
    if (open_) frameDrawn();
    open_ = true;
    scale_ = scale;
    // With every query still out, this frame goes untimed rather than reuse one.
    timing_ = card_ && inFlight_ < kSlots;
    if (timing_) card_->begin(next_);
    started_ = now_();
}

std::span<const FrameWork> FrameTiming::frameDrawn() {
    open_ = false;
    known_.clear();
    if (!card_) {
        waitForCard_();
        known_.push_back({static_cast<float>(now_() - started_), scale_, true});
        return known_;
    }
    const auto callSeconds = static_cast<float>(now_() - started_);
    if (timing_) {
        card_->end();
        slots_[next_] = {true, false, started_, callSeconds, scale_};
        next_ = (next_ + 1) % kSlots;
        ++inFlight_;
    } else {
        // The card is frames behind and may answer none for a long while: the frame's
        // lateness is what shows of it meanwhile.
        known_.push_back({callSeconds, scale_, true});
    }
    collectReady();
    // Asked after the results are read, so that it covers them.
    if (card_->disjoint()) throwAwayTimings();
    return known_;
}

void FrameTiming::collectReady() {
    // Queries finish in the order they were asked: the first not ready ends the search.
    const double now = now_();
    while (inFlight_ > 0 && card_->ready(oldest_)) {
        Slot& slot = slots_[oldest_];
        take(slot, card_->seconds(oldest_), now);
        slot = {};
        oldest_ = (oldest_ + 1) % kSlots;
        --inFlight_;
    }
}

void FrameTiming::take(const Slot& slot, double cardSeconds, double now) {
    // The card cannot have drawn for longer than has passed since the frame began: such
    // a result is none (Mesa's software renderer gives the time since the machine started
    // for its first query).
    if (slot.spoilt || !(cardSeconds >= 0 && cardSeconds <= now - slot.started)) return;
    known_.push_back(
        {std::max(static_cast<float>(cardSeconds), slot.callSeconds), slot.scale, false});
}

void FrameTiming::throwAwayTimings() {
    known_.clear();
    for (Slot& slot : slots_) slot.spoilt = slot.inFlight;
}

}  // namespace velmora
