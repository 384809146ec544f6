#pragma once
// A local advert network standing in for a real mediation service: adverts become
// ready some time after a load request, or fail as the run asks, and a shown one is a
// full-screen picture over the game with a close button.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads.h"
#include "platform/ads/advert_overlay.h"

namespace velmora {

class Settings;

struct NetworkBehaviour {
    enum class Fill { Fill, NoFill, LoadFail, ShowFail };
    Fill fill = Fill::Fill;
    float readySeconds = 1.5f;         // from a load request to an advert (or a failure)
    float closeButtonSeconds = 3;      // an advert shows this long before it can be closed
    float unattendedCloseSeconds = 0;  // above 0: a shown advert closes itself after this
};

// "fill", "nofill", "loadfail", "showfail"; nothing for any other text.
std::optional<NetworkBehaviour::Fill> fillFromName(const std::string& name);
// Reads the "ads." keys of the build settings; `fillOverride` (a command line's choice)
// wins over the file's. A bad value is logged and its default kept.
NetworkBehaviour behaviourFromSettings(const Settings& settings, const std::string& fillOverride,
                                       bool unattended, Log& log);

class LocalAdNetwork : public Ads {
  public:
    static constexpr int kNotInitialised = 1;
    static constexpr int kNoFill = 2;
    static constexpr int kLoadFailed = 3;
    static constexpr int kShowFailed = 4;
    static constexpr int kNothingReady = 5;

    LocalAdNetwork(Engine& engine, NetworkBehaviour behaviour);
    ~LocalAdNetwork() override;

    void init(const std::string& appKey) override;
    bool initialised() const override { return initialised_; }
    std::string getAdvertiserId() override;
    void onApplicationPause(bool paused) override { paused_ = paused; }
    void setConsent(bool consent) override { consent_ = consent; }
    void setMetaData(const std::string& key, const std::string& value) override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return state_ == State::Ready; }
    void showInterstitial() override;
    void deliverEvents() override;

    // What the network was told, for tests and the advert's own label.
    bool consent() const { return consent_; }
    std::string metaData(const std::string& key) const;
    bool personalised() const;
    bool showing() const { return state_ == State::Showing; }
    const NetworkBehaviour& behaviour() const { return behaviour_; }
    // The shown advert, or nullptr.
    AdvertOverlay* overlay() const { return overlay_.get(); }
    // The viewer's close; nothing while no advert shows or its close button is not up.
    void close();

  private:
    enum class State { Idle, Loading, Ready, Showing };
    void advance(float seconds);
    void finishLoading();
    AdInfo info() const;

    Engine& engine_;
    NetworkBehaviour behaviour_;
    State state_ = State::Idle;
    float stateSeconds_ = 0;
    bool initialised_ = false;
    bool paused_ = false;
    bool consent_ = false;
    std::map<std::string, std::string> metaData_;
    std::unique_ptr<AdvertOverlay> overlay_;
};

}  // namespace velmora
