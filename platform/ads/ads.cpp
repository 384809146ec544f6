// The engine-side half of the advert client: who hears which event, and when.

#include "engine/ads.h"

#include <algorithm>

namespace velmora {

// A second call by the same owner replaces its earlier handlers. The new set is a fresh shared
// object, so a delivery already working on a copy of the list keeps the old one alive until it is
// done.
void Ads::subscribe(Component& owner, InterstitialHandlers handlers) {
    subscriptionOf(owner, false).full =
        std::make_shared<const InterstitialHandlers>(std::move(handlers));
}

void Ads::subscribe(Component& owner, PlainInterstitialHandlers handlers) {
    subscriptionOf(owner, true).plain =
        std::make_shared<const PlainInterstitialHandlers>(std::move(handlers));
}

// Finds the owner's entry of the wanted form or adds one. An owner may hold one full and one plain
// entry, and then hears an event through both. The reference is for immediate use, since a later
// subscription can move the entries.
Ads::Subscription& Ads::subscriptionOf(Component& owner, bool plainForm) {
    dropDeparted();
    for (Subscription& s : subscriptions_) {
        if (s.owner == &owner && (plainForm ? s.plain != nullptr : s.full != nullptr)) return s;
    }
    Subscription& fresh = subscriptions_.emplace_back();
    fresh.owner = &owner;
    fresh.life = owner.liveness();
    return fresh;
}

// Departed owners may still be in the list until the next dropDeparted(), so they are left out of
// the count here.
size_t Ads::subscriberCount() const {
    return std::count_if(subscriptions_.begin(), subscriptions_.end(),
                         [](const Subscription& s) { return s.life->alive; });
}

void Ads::dropDeparted() {
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.life->alive; });
}

// Nothing is called from here: the event waits for deliverEvents(), so the poster is never
// re-entered by a handler.
void Ads::post(InterstitialEvent event, AdInfo info, AdError error) {
    posted_.push_back({event, std::move(info), std::move(error)});
}

void Ads::deliverEvents() {
    // A handler may load a scene or subscribe again; it works on what was posted so far,
    // and anything it posts waits for the next frame.
    const std::vector<Posted> now = std::exchange(posted_, {});
    for (const Posted& p : now) {
        dropDeparted();
        // A copy, because a handler may subscribe and change the list under the loop. A new
        // subscriber hears the next event, not this one.
        const std::vector<Subscription> listening = subscriptions_;
        for (const Subscription& s : listening) {
            // An earlier handler of this same event may have destroyed this owner, so its liveness
            // is asked before the owner is touched.
            if (!s.life->alive) continue;
            s.owner->engine().dispatch(*s.owner, "advert event", [&] { call(s, p); });
        }
    }
}

namespace {

template <class F, class... Args>
void callIfSet(const F& handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

// An entry carries one form of handlers. The plain form gets no AdInfo, but still receives the
// error of a failed load or show.
void Ads::call(const Subscription& s, const Posted& p) {
    using E = InterstitialEvent;
    if (const InterstitialHandlers* h = s.full.get()) {
        switch (p.event) {
            case E::Ready:
                return callIfSet(h->ready, p.info);
            case E::LoadFailed:
                return callIfSet(h->loadFailed, p.error);
            case E::Opened:
                return callIfSet(h->opened, p.info);
            case E::Clicked:
                return callIfSet(h->clicked, p.info);
            case E::ShowFailed:
                return callIfSet(h->showFailed, p.error, p.info);
            case E::Closed:
                return callIfSet(h->closed, p.info);
            case E::ShowSucceeded:
                return callIfSet(h->showSucceeded, p.info);
        }
    }
    if (const PlainInterstitialHandlers* h = s.plain.get()) {
        switch (p.event) {
            case E::Ready:
                return callIfSet(h->ready);
            case E::LoadFailed:
                return callIfSet(h->loadFailed, p.error);
            case E::Opened:
                return callIfSet(h->opened);
            case E::Clicked:
                return callIfSet(h->clicked);
            case E::ShowFailed:
                return callIfSet(h->showFailed, p.error);
            case E::Closed:
                return callIfSet(h->closed);
            case E::ShowSucceeded:
                return callIfSet(h->showSucceeded);
        }
    }
}

}  // namespace velmora
