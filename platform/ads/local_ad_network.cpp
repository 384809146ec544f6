/*
 * Takes one advert at a time through Idle, Loading, Ready and Showing. init() must accept a key
 * before loadInterstitial() starts a load; advance() counts the seconds, finishLoading() settles
 * the load, showInterstitial() puts up the overlay and close() returns to Idle. Outcomes are
 * posted as events instead of being returned, and deliverEvents() moves the clock first and then
 * hands the events to the subscribers.
 */
#include "platform/ads/local_ad_network.h"

#include <algorithm>
#include <cctype>

#include "engine/settings.h"

namespace velmora {

namespace {

// The key itself never appears in a message: it is a secret of the build.
bool wellFormedKey(const std::string& key) {
    // The cast is needed because isdigit() is undefined for a negative char. Capital A to F are
    // refused.
    return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

float nonNegative(const Settings& settings, const char* key, float fallback, Log& log) {
    const float value = settings.number(key, fallback);
    // Zero is accepted. A value that is not a number fails this test too and gets the fallback.
    if (value >= 0) return value;
    log.error("assets/settings.yaml: ", key, " must not be negative");
    return fallback;
}

}  // namespace

std::optional<NetworkBehaviour::Fill> fillFromName(const std::string& name) {
    using F = NetworkBehaviour::Fill;
    if (name == "fill") return F::Fill;
    if (name == "nofill") return F::NoFill;
    if (name == "loadfail") return F::LoadFail;
    if (name == "showfail") return F::ShowFail;
    return std::nullopt;
}

NetworkBehaviour behaviourFromSettings(const Settings& settings, const std::string& fillOverride,
                                       bool unattended, Log& log) {
    NetworkBehaviour b;
    const std::string fill =
        fillOverride.empty() ? settings.text("ads.network", "fill") : fillOverride;
    if (auto parsed = fillFromName(fill)) {
        b.fill = *parsed;
    } else {
        log.error("assets/settings.yaml: ads.network '", fill,
                  "' is none of fill, nofill, loadfail, showfail");
    }
    b.readySeconds = nonNegative(settings, "ads.readySeconds", b.readySeconds, log);
    b.closeButtonSeconds =
        nonNegative(settings, "ads.closeButtonSeconds", b.closeButtonSeconds, log);
    if (unattended) {
        // The fallback is 5 here, not the member's own 0, which would mean that adverts never
        // close themselves. A setting of 0 still turns self-closing off.
        b.unattendedCloseSeconds = nonNegative(settings, "ads.unattendedCloseSeconds", 5, log);
    }
    return b;
}

LocalAdNetwork::LocalAdNetwork(Engine& engine, NetworkBehaviour behaviour)
    : engine_(engine), behaviour_(behaviour) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::init(const std::string& appKey) {
    if (!wellFormedKey(appKey)) {
        engine_.log().error(
            "advert client: the application key (ads.appKey in assets/settings.yaml) is not 8 "
            "lower-case hexadecimal digits; no advert will load");
        // A bad key also undoes an earlier good one: new loads are refused, while an advert
        // already loading or ready is left as it is.
        initialised_ = false;
        return;
    }
    if (!initialised_) engine_.log().debug("advert client started");
    initialised_ = true;
}

// A local network follows nobody: every device gets the identifier of no tracking.
std::string LocalAdNetwork::getAdvertiserId() {
    return "00000000-0000-0000-0000-000000000000";
}

void LocalAdNetwork::setMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
}

std::string LocalAdNetwork::metaData(const std::string& key) const {
    auto found = metaData_.find(key);
    return found != metaData_.end() ? found->second : std::string();
}

bool LocalAdNetwork::personalised() const {
    // Only the exact text "true" opts out; with the key unset, consent alone decides.
    return consent_ && metaData("do_not_sell") != "true";
}

AdInfo LocalAdNetwork::info() const {
    return {"interstitial", "local", personalised()};
}

void LocalAdNetwork::loadInterstitial() {
    if (!initialised_) {
        post(InterstitialEvent::LoadFailed, {}, {kNotInitialised, "advert client not started"});
        return;
    }
    // One advert at a time: a request while one is on its way or waiting changes nothing.
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    // Loading and Showing share this one clock, so each must reset it on entry.
    stateSeconds_ = 0;
}

// Both load failures go back to Idle so that a new request is accepted. ShowFail takes the last
// branch: its advert becomes ready and fails when shown.
void LocalAdNetwork::finishLoading() {
    using F = NetworkBehaviour::Fill;
    if (behaviour_.fill == F::NoFill) {
        state_ = State::Idle;
        post(InterstitialEvent::LoadFailed, {}, {kNoFill, "no advert to fill the request"});
    } else if (behaviour_.fill == F::LoadFail) {
        state_ = State::Idle;
        post(InterstitialEvent::LoadFailed, {}, {kLoadFailed, "the advert failed to load"});
    } else {
        state_ = State::Ready;
        post(InterstitialEvent::Ready, info());
    }
}

void LocalAdNetwork::showInterstitial() {
    if (state_ != State::Ready) {
        // The state is left alone, so asking too early does not disturb a load in progress.
        post(InterstitialEvent::ShowFailed, info(), {kNothingReady, "no advert is ready"});
        return;
    }
    if (behaviour_.fill == NetworkBehaviour::Fill::ShowFail) {
        // The failed advert is used up; another needs a new load.
        state_ = State::Idle;
        post(InterstitialEvent::ShowFailed, info(), {kShowFailed, "the advert failed to show"});
        return;
    }
    state_ = State::Showing;
    stateSeconds_ = 0;
    overlay_ = std::make_unique<AdvertOverlay>(
        engine_.scene(), personalised(),
        AdvertOverlay::Callbacks{[this] { post(InterstitialEvent::Clicked, info()); },
                                 [this] { close(); }});
    post(InterstitialEvent::Opened, info());
    post(InterstitialEvent::ShowSucceeded, info());
}

void LocalAdNetwork::close() {
    // The state is tested first because there is no overlay to ask outside Showing.
    if (state_ != State::Showing || !overlay_->closeButtonShown()) return;
    overlay_.reset();
    state_ = State::Idle;
    post(InterstitialEvent::Closed, info());
}

void LocalAdNetwork::advance(float seconds) {
    stateSeconds_ += seconds;
    // With readySeconds at 1.5 and steps of 0.5, the third step finishes the load. Even a delay of
    // 0 waits for the next step, so a request is never answered inside loadInterstitial().
    if (state_ == State::Loading && stateSeconds_ >= behaviour_.readySeconds) finishLoading();
    if (state_ != State::Showing) return;
    if (stateSeconds_ >= behaviour_.closeButtonSeconds && !overlay_->closeButtonShown()) {
        overlay_->showCloseButton();
    }
    // close() does nothing before the button is up, so the later of the two times counts: 5 and 3
    // give 5, while 2 and 3 give 3. The button was put up just above, so closing in the same step
    // works.
    const float selfClose =
        std::max(behaviour_.unattendedCloseSeconds, behaviour_.closeButtonSeconds);
    if (behaviour_.unattendedCloseSeconds > 0 && stateSeconds_ >= selfClose) close();
}

void LocalAdNetwork::deliverEvents() {
    // The network keeps real time: adverts load and show while the game is frozen.
    if (!paused_) advance(engine_.time().unscaledDeltaTime());
    Ads::deliverEvents();
}

}  // namespace velmora
