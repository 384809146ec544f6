/*
 * Loads a small start scene and follows the answer to the consent question: from CheckingGDPR's
 * two answer methods to the ad network's consent flag and "do_not_sell" text, and to the stored
 * "GDPRoption", which decides at a start whether the consent panel or the menu is shown. The other
 * tests use the same scene to check the app key, the restored sound, pause notifications and the
 * web link. They share a fixture that holds one engine.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "game/ads/CheckingGDPR.h"
#include "game/ads/MyAppStart.h"
#include "platform/ads/local_ad_network.h"
#include "tests/game/menus/recording_app.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using game::CheckingGDPR;
using testing::TestEngine;

const char* kGate = R"(
objects:
  - name: Start
    components:
      - MyAppStart: {}
      - StartTheApp: {GDPRmenu: "@GDPR", menuButtons: "@Menu"}
      - CheckingGDPR: {GDPRmenu: "@GDPR", menuButtons: "@Menu"}
  - name: GDPR
    active: false
    children:
      - {name: MoreInfo, components: [Button: {}, clickMoreInfo: {btn1: "@GDPR/MoreInfo"}]}
  - name: Menu
    children:
      - {name: Privacy, components: [Button: {}, clickPrivacyOption: {btn1: "@Menu/Privacy", GDPRmenu: "@GDPR", menuButtons: "@Menu"}]}
)";

class Consent : public ::testing::Test {
  protected:
    // The key is static and outlives an engine, so it is emptied here; a test that finds it filled
    // knows that its own start did it.
    Consent() { game::MyAppStart::appKey.clear(); }
    // Kept apart from the constructor so that a test can first set preferences or audio state and
    // have the scene's components meet them as they start.
    void start() {
        engine.load(kGate);
        engine.step();
    }
    bool consentShown() { return engine.object("@GDPR").activeSelf(); }
    bool menuShown() { return engine.object("@Menu").activeSelf(); }
    // The cast is not checked at run time, so it holds only while the test engine's ad service
    // really is a LocalAdNetwork.
    LocalAdNetwork& network() { return static_cast<LocalAdNetwork&>(engine.engine().ads()); }
    Prefs& prefs() { return engine.engine().prefs(); }
    CheckingGDPR& answers() { return engine.get<CheckingGDPR>("@Start"); }

    TestEngine engine;
};

TEST_F(Consent, AFirstStartShowsTheConsentScreenUntilAnswered) {
    start();
    EXPECT_TRUE(consentShown());
    EXPECT_FALSE(menuShown());
    // Thirty more frames without an answer: the screen must not go away by itself, and nothing may
    // be stored as if it had been answered.
    engine.step(30);
    EXPECT_TRUE(consentShown());
    EXPECT_FALSE(prefs().hasKey("GDPRoption"));
}

TEST_F(Consent, EitherAnswerIsPassedOnAndRemembered) {
    struct Case {
        bool accept;
        // The opposite of `accept`, as text: an accepted consent sends "false".
        const char* doNotSell;
    };
    for (const Case c : {Case{true, "false"}, Case{false, "true"}}) {
        // A new engine for each answer, so that what the network and the preferences hold comes
        // from this answer and not from the one before. The fixture's own engine stays idle here.
        TestEngine e;
        e.load(kGate);
        e.step();
        auto& answers = e.get<CheckingGDPR>("@Start");
        c.accept ? answers.AcceptGdprButton() : answers.RejectGdprButton();
        auto& n = static_cast<LocalAdNetwork&>(e.engine().ads());
        EXPECT_EQ(n.consent(), c.accept);
        EXPECT_EQ(n.metaData("do_not_sell"), c.doNotSell);
        EXPECT_FALSE(e.object("@GDPR").activeSelf());
        EXPECT_TRUE(e.object("@Menu").activeSelf());
        // Accepting and rejecting both store 1: the key tells that the question was answered, not
        // what the answer was.
        EXPECT_EQ(e.engine().prefs().getInt("GDPRoption"), 1);
    }
}

TEST_F(Consent, AnAnsweredQuestionIsNotAskedAgain) {
    prefs().setInt("GDPRoption", 1);
    start();
    EXPECT_FALSE(consentShown());
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(network().consent()) << "later starts pass no consent";
    EXPECT_EQ(network().metaData("do_not_sell"), "");
}

TEST_F(Consent, ThePrivacyOptionAsksAgainAndTheNewAnswerReplacesTheOld) {
    start();
    answers().AcceptGdprButton();
    engine.step();
    engine.get<Button>("@Menu/Privacy").onClick().invoke();
    EXPECT_TRUE(consentShown());
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(prefs().getInt("GDPRoption"), 1) << "nothing is cleared before the answer";
    EXPECT_TRUE(network().consent());
    // The second answer differs from the first on purpose. The stored 1 looks the same after
    // either, so the network's values are what show that the new answer took over.
    answers().RejectGdprButton();
    EXPECT_FALSE(network().consent());
    EXPECT_EQ(network().metaData("do_not_sell"), "true");
    EXPECT_EQ(prefs().getInt("GDPRoption"), 1);
}

TEST_F(Consent, TheMenuSceneRestoresVolumeAndSoundThatAnAdvertTookAway) {
    // Both are set before start(), so it is the start of the scene that has to put them right.
    engine.engine().audio().setMasterVolume(0);
    engine.engine().audio().setPaused(true);
    start();
    EXPECT_FLOAT_EQ(engine.engine().audio().masterVolume(), 1);
    EXPECT_FALSE(engine.engine().audio().paused());
}

TEST_F(Consent, TheClientStartsWithTheBuildsKeyOnEveryLoadWhateverTheAnswer) {
    start();
    // No answer has been given at this point, so the client does not wait for one before it
    // initialises.
    EXPECT_TRUE(network().initialised());
    EXPECT_EQ(game::MyAppStart::appKey, engine.engine().settings().text("ads.appKey"));
    EXPECT_FALSE(engine.log().contains(game::MyAppStart::appKey));
}

TEST_F(Consent, PauseNotificationsReachTheClientAndTheLog) {
    start();
    engine.engine().notifyApplicationPause(true);
    EXPECT_TRUE(engine.log().contains("application paused: true"));
    network().init(game::MyAppStart::appKey);
    network().loadInterstitial();
    // The three seconds spent paused must not count towards the load. Once the pause is lifted,
    // the same request is ready within two seconds.
    engine.stepSeconds(3);
    EXPECT_FALSE(network().isInterstitialReady()) << "a paused client keeps its clock still";
    engine.engine().notifyApplicationPause(false);
    engine.stepSeconds(2);
    EXPECT_TRUE(network().isInterstitialReady());
}

TEST_F(Consent, MoreInformationOpensTheWebSiteOfTheBuildSettings) {
    testing::RecordingApp& app = testing::recordApp(engine.engine());
    start();
    // A first start shows this panel anyway; switching it on here keeps the link test independent
    // of that rule.
    engine.object("@GDPR").setActive(true);
    engine.step();
    engine.get<Button>("@GDPR/MoreInfo").onClick().invoke();
    EXPECT_EQ(app.opened, std::vector<std::string>{engine.engine().settings().text("links.web")});
}

}  // namespace
}  // namespace velmora
