#pragma once
// The ad-mediation client the game talks to: start-up, consent, and interstitial adverts
// with their seven events. The network posts events as they happen; handlers hear them
// only on the main thread, between frames, when the engine calls deliverEvents.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

// What the client says about the advert an event concerns.
struct AdInfo {
    std::string adUnit;
    std::string network;
    bool personalised = false;
};

struct AdError {
    int code = 0;
    std::string message;
};

enum class InterstitialEvent {
    Ready,
    LoadFailed,
    Opened,
    Clicked,
    ShowFailed,
    Closed,
    ShowSucceeded
};

// The seven events in the form whose handlers receive the advert's record (and the
// error of a failure; a failed show receives both).
struct InterstitialHandlers {
    std::function<void(const AdInfo&)> ready;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> opened;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdError&, const AdInfo&)> showFailed;
    std::function<void(const AdInfo&)> closed;
    std::function<void(const AdInfo&)> showSucceeded;
};

// The older form: no record, only the error of a failure.
struct PlainInterstitialHandlers {
    std::function<void()> ready;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> opened;
    std::function<void()> clicked;
    std::function<void(const AdError&)> showFailed;
    std::function<void()> closed;
    std::function<void()> showSucceeded;
};

class Ads : public Service {
  public:
    // --- the calls the game makes ---
    // The key is checked and kept; it is never written to the log.
    virtual void init(const std::string& appKey) = 0;
    virtual bool initialised() const = 0;
    virtual std::string getAdvertiserId() = 0;
    virtual void onApplicationPause(bool paused) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    // Handlers belong to `owner` and leave with it. A second subscription of the same
    // form by the same owner replaces the first, so that one event reaches a component
    // once however often it subscribed.
    void subscribe(Component& owner, InterstitialHandlers handlers);
    void subscribe(Component& owner, PlainInterstitialHandlers handlers);
    // Live subscriptions, both forms.
    size_t subscriberCount() const;

    // Between frames: hand the events posted since the last call to their handlers.
    virtual void deliverEvents();

  protected:
    void post(InterstitialEvent event, AdInfo info = {}, AdError error = {});

  private:
    struct Posted {
        InterstitialEvent event;
        AdInfo info;
        AdError error;
    };
    struct Subscription {
        Component* owner = nullptr;
        std::shared_ptr<Liveness> life;
        // Shared, so that a handler that subscribes again is not destroyed while it runs.
        std::shared_ptr<const InterstitialHandlers> full;
        std::shared_ptr<const PlainInterstitialHandlers> plain;
    };
    Subscription& subscriptionOf(Component& owner, bool plainForm);
    void dropDeparted();
    static void call(const Subscription& s, const Posted& p);

    std::vector<Posted> posted_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace velmora
