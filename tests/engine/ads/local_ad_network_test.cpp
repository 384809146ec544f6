/*
 * Drives the local advert network through loading, showing, failing and closing on an engine whose
 * time the tests step by hand. Each test installs a network through the fixture; those about
 * events subscribe a Listener, which writes what it hears as strings, and compare that record with
 * the expected one. Events arrive while the engine steps, not inside the call that causes them, so
 * a test steps before it reads the record.
 */
#include "platform/ads/local_ad_network.h"

#include <gtest/gtest.h>

#include "engine/ads.h"
#include "platform/settings/file_settings.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;
using E = InterstitialEvent;
using Fill = NetworkBehaviour::Fill;

// Has the form that init accepts: eight digits, lower-case hex. The first test breaks that form in
// one way at a time.
constexpr const char* kKey = "0a1b2c3d";

// Writes down, in order, the events a component hears in either form.
class Listener : public Component {
  public:
    // Entries from the plain handlers begin with "plain ", so one record can show both forms and
    // their order.
    std::vector<std::string> heard;

    // Failures are written with their code, as in "loadFailed 2", and a personalised advert's
    // ready event gets a plus sign, so a comparison of strings checks those values too.
    void subscribeFull(Ads& ads) {
        InterstitialHandlers h;
        h.ready = [this](const AdInfo& i) { heard.push_back(i.personalised ? "ready+" : "ready"); };
        h.loadFailed = [this](const AdError& e) {
            heard.push_back("loadFailed " + std::to_string(e.code));
        };
        h.opened = [this](const AdInfo&) { heard.push_back("opened"); };
        h.clicked = [this](const AdInfo&) { heard.push_back("clicked"); };
        h.showFailed = [this](const AdError& e, const AdInfo&) {
            heard.push_back("showFailed " + std::to_string(e.code));
        };
        h.closed = [this](const AdInfo&) { heard.push_back("closed"); };
        h.showSucceeded = [this](const AdInfo&) { heard.push_back("showSucceeded"); };
        ads.subscribe(*this, std::move(h));
    }
    // Sets just three handlers; the other events leave no entry from this form.
    void subscribePlain(Ads& ads) {
        PlainInterstitialHandlers h;
        h.ready = [this] { heard.push_back("plain ready"); };
        h.closed = [this] { heard.push_back("plain closed"); };
        h.loadFailed = [this](const AdError&) { heard.push_back("plain loadFailed"); };
        ads.subscribe(*this, std::move(h));
    }
};

class LocalAds : public ::testing::Test {
  protected:
    LocalAds() { engine.registry().add<Listener>("Listener"); }

    // The two times are overwritten whatever the caller passes, so a test chooses only the fill
    // and the unattended closing. The reference is taken before the pointer is moved into the
    // engine, which owns the network from then on. Loops call this once per case and go on with
    // the newest network.
    LocalAdNetwork& network(NetworkBehaviour b = {}) {
        b.readySeconds = 1;
        b.closeButtonSeconds = 3;
        auto made = std::make_unique<LocalAdNetwork>(engine.engine(), b);
        LocalAdNetwork& n = *made;
        engine.engine().install(std::move(made));
        return n;
    }
    Listener& listener(const std::string& name = "L") {
        return engine.scene().createObject(name).add<Listener>();
    }
    // Steps 1.1 s, just past the 1 s load. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void readyAdvert(LocalAdNetwork& n) {
        n.init(kKey);
        n.loadInterstitial();
        engine.stepSeconds(1.1f);
        ASSERT_TRUE(n.isInterstitialReady());
    }

    TestEngine engine;
};

TEST_F(LocalAds, AKeyThatIsNotEightLowerCaseHexDigitsIsRefusedAndNoKeyIsEverLogged) {
    // Besides the empty key: upper case, seven digits, nine digits, and a letter beyond f.
    for (const std::string bad : {"", "0A1B2C3D", "0a1b2c3", "0a1b2c3d4", "0a1b2c3g"}) {
        LocalAdNetwork& n = network();
        n.init(bad);
        EXPECT_FALSE(n.initialised()) << bad;
        // A search for empty text matches any line, so it would prove nothing about the log.
        if (!bad.empty()) {
            EXPECT_FALSE(engine.log().contains(bad)) << bad;
        }
    }
    LocalAdNetwork& n = network();
    n.init(kKey);
    // A second init with the same key must leave the network initialised.
    n.init(kKey);
    EXPECT_TRUE(n.initialised());
    EXPECT_FALSE(engine.log().contains(kKey));
}

TEST_F(LocalAds, EventsWaitForDeliveryAndAdvertsLoadOnRealTimeEvenWhenTheGameIsFrozen) {
    LocalAdNetwork& n = network();
    Listener& l = listener();
    l.subscribeFull(n);
    n.init(kKey);
    // With game time frozen, only real time can finish the load below: 0.9 s falls short of the 1
    // s, and 0.2 s more passes it.
    engine.engine().time().setTimeScale(0);
    n.loadInterstitial();
    engine.stepSeconds(0.9f);
    EXPECT_FALSE(n.isInterstitialReady());
    engine.stepSeconds(0.2f);
    EXPECT_TRUE(n.isInterstitialReady());
    EXPECT_EQ(l.heard, std::vector<std::string>{"ready"});

    n.showInterstitial();
    EXPECT_EQ(l.heard.size(), 1u) << "a show is heard between frames, not inside the call";
    engine.step();
    EXPECT_EQ(l.heard, (std::vector<std::string>{"ready", "opened", "showSucceeded"}));
}

TEST_F(LocalAds, EachFailureModeEndsInItsEvent) {
    struct Case {
        Fill fill;
        std::vector<std::string> heard;
    };
    // With NoFill and LoadFail nothing becomes ready, so the later show fails as well, with code
    // 5. ShowFail loads normally and fails only at the show, with code 4, and no opened event
    // comes before it.
    const Case cases[] = {
        {Fill::NoFill, {"loadFailed 2", "showFailed 5"}},
        {Fill::LoadFail, {"loadFailed 3", "showFailed 5"}},
        {Fill::ShowFail, {"ready", "showFailed 4"}},
    };
    for (const Case& c : cases) {
        LocalAdNetwork& n = network({.fill = c.fill});
        Listener& l = listener();
        l.subscribeFull(n);
        n.init(kKey);
        n.loadInterstitial();
        engine.stepSeconds(1.1f);
        n.showInterstitial();
        engine.step();
        EXPECT_EQ(l.heard, c.heard);
        EXPECT_FALSE(n.showing());
    }
}

TEST_F(LocalAds, LoadingBeforeInitialisingFails) {
    LocalAdNetwork& n = network();
    Listener& l = listener();
    l.subscribeFull(n);
    // No init came first. One step is enough to hear of it: the failure does not wait out the load
    // time.
    n.loadInterstitial();
    engine.step();
    EXPECT_EQ(l.heard, std::vector<std::string>{"loadFailed 1"});
}

TEST_F(LocalAds, AShownAdvertCoversTheScreenAndClosesOnlyOnceItsCloseButtonIsUp) {
    LocalAdNetwork& n = network();
    Listener& l = listener();
    l.subscribeFull(n);
    readyAdvert(n);
    n.showInterstitial();
    ASSERT_NE(n.overlay(), nullptr);
    GameObject& advert = n.overlay()->root();
    // Tells at the end whether the object is gone. The plain reference beside it must not be used
    // once the advert has closed.
    const Ref<GameObject> advertStillThere = &advert;
    EXPECT_TRUE(advert.persistent()) << "an advert outlives a scene load under it";
    EXPECT_GT(advert.get<Canvas>().sortingOrder, 1000);

    // Called at 0 s of the 3 s that the button takes to appear, so it must change nothing.
    n.close();
    EXPECT_TRUE(n.showing()) << "no closing before the close button shows";
    engine.stepSeconds(3.1f);
    ASSERT_TRUE(n.overlay()->closeButtonShown());
    // Closes the way a player would, through the button's own click; the step after it delivers
    // the closed event and lets the object be destroyed.
    n.overlay()->closeButton().onClick().invoke();
    engine.step();
    EXPECT_FALSE(n.showing());
    EXPECT_FALSE(advertStillThere);
    EXPECT_EQ(l.heard.back(), "closed");
}

TEST_F(LocalAds, AnUnattendedRunClosesItsAdvertsByThemselves) {
    LocalAdNetwork& n = network({.unattendedCloseSeconds = 5});
    readyAdvert(n);
    n.showInterstitial();
    // 4.9 s is just short of the 5 s limit, and the next 0.2 s crosses it with no call to close.
    engine.stepSeconds(4.9f);
    EXPECT_TRUE(n.showing());
    engine.stepSeconds(0.2f);
    EXPECT_FALSE(n.showing());
}

TEST_F(LocalAds, TheAdvertSaysWhetherItIsPersonalised) {
    struct Case {
        bool setConsent;
        bool consent;
        const char* doNotSell;
        bool personalised;
    };
    const Case cases[] = {
        {false, false, nullptr, false},  // never asked: not personalised
        {true, true, "false", true},
        {true, false, "true", false},
        {true, true, "true", false},  // do-not-sell wins over consent
    };
    for (const Case& c : cases) {
        LocalAdNetwork& n = network();
        // Consent and the do-not-sell mark are given before the advert is loaded; the label then
        // shows what the two came to. The first case gives neither.
        if (c.setConsent) n.setConsent(c.consent);
        if (c.doNotSell) n.setMetaData("do_not_sell", c.doNotSell);
        readyAdvert(n);
        n.showInterstitial();
        EXPECT_EQ(n.overlay()->label(),
                  c.personalised ? "Personalised advert" : "Advert not personalised");
    }
}

TEST_F(LocalAds, HandlersLeaveWithTheirComponentAndASecondSubscriptionReplacesTheFirst) {
    LocalAdNetwork& n = network();
    Listener& twice = listener("Twice");
    twice.subscribeFull(n);
    twice.subscribeFull(n);
    // Replacing works within one form of handlers: the two full subscriptions count as one and the
    // plain one stands beside it. With the one of Gone that makes 3.
    twice.subscribePlain(n);
    Listener& gone = listener("Gone");
    gone.subscribeFull(n);
    EXPECT_EQ(n.subscriberCount(), 3u);

    // Gone never unsubscribes; destroying its object must be enough, once the engine has stepped.
    engine.scene().destroy(gone.gameObject());
    engine.step();
    EXPECT_EQ(n.subscriberCount(), 2u);
    n.init(kKey);
    n.loadInterstitial();
    engine.stepSeconds(1.1f);
    // A single "ready" shows that the first full subscription was replaced and not merely left out
    // of the count.
    EXPECT_EQ(twice.heard, (std::vector<std::string>{"ready", "plain ready"}));
}

TEST_F(LocalAds, ADisabledComponentStillHearsItsEvents) {
    LocalAdNetwork& n = network();
    Listener& l = listener();
    l.subscribePlain(n);
    l.setEnabled(false);
    readyAdvert(n);
    EXPECT_EQ(l.heard, std::vector<std::string>{"plain ready"});
}

TEST_F(LocalAds, BehaviourComesFromTheSettingsAndTheCommandLineWins) {
    Log& log = engine.log();
    const FileSettings settings(
        "ads: {network: loadfail, readySeconds: 0.5, closeButtonSeconds: 2, "
        "unattendedCloseSeconds: 4}\n",
        "settings.yaml", log);
    // No network is named on the command line and the run is attended, so the file's loadfail
    // holds while its 4 s of unattended closing is dropped to 0.
    NetworkBehaviour b = behaviourFromSettings(settings, "", false, log);
    EXPECT_EQ(b.fill, Fill::LoadFail);
    EXPECT_FLOAT_EQ(b.readySeconds, 0.5f);
    EXPECT_FLOAT_EQ(b.closeButtonSeconds, 2);
    EXPECT_FLOAT_EQ(b.unattendedCloseSeconds, 0) << "someone is there to close it";
    // Here the command line names showfail, which beats the file's loadfail, and the run is
    // unattended, so the 4 s apply.
    b = behaviourFromSettings(settings, "showfail", true, log);
    EXPECT_EQ(b.fill, Fill::ShowFail);
    EXPECT_FLOAT_EQ(b.unattendedCloseSeconds, 4);

    // Values that cannot be used fall back to the defaults, and each is named in the log.
    const FileSettings bad("ads: {network: sometimes, readySeconds: -1}\n", "bad.yaml", log);
    b = behaviourFromSettings(bad, "", false, log);
    EXPECT_EQ(b.fill, Fill::Fill);
    EXPECT_FLOAT_EQ(b.readySeconds, NetworkBehaviour{}.readySeconds);
    EXPECT_TRUE(log.contains("ads.network 'sometimes'"));
    EXPECT_TRUE(log.contains("ads.readySeconds must not be negative"));
}

TEST_F(LocalAds, TheBuildSettingsHoldAWellFormedKeyAndHttpsAddresses) {
    const Settings& s = engine.engine().settings();
    LocalAdNetwork& n = network();
    // Checks the form of the configured key through init itself, so the rule is not written out a
    // second time here.
    n.init(s.text("ads.appKey"));
    EXPECT_TRUE(n.initialised());
    EXPECT_TRUE(s.text("links.store").starts_with("https://"));
    EXPECT_TRUE(s.text("links.web").starts_with("https://"));
}

}  // namespace
}  // namespace velmora
