/*
 * Runs the components that return the player to the menu, with or without an advert, and the
 * second-chance panels, inside a headless test engine. Scenes are written as text, loaded, then
 * stepped frame by frame so that waits can be checked to within a frame or a tenth of a second.
 * The advert tests share a fixture whose start() must run first: it installs a local ad network
 * with a chosen behaviour, then loads the scene. The later tests build an engine of their own and
 * need no network.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "game/ads/FetchAds.h"
#include "game/ads/PlayAds.h"
#include "game/ads/PressNoThanksButton.h"
#include "game/ads/RewardSys.h"
#include "game/ads/startGameOverAds.h"
#include "game/player/PlayerHealth.h"
#include "game/player/saveSensitivityData.h"
#include "platform/ads/local_ad_network.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using game::FetchAds;
using game::PlayAds;
using testing::TestEngine;
using Fill = NetworkBehaviour::Fill;

// Counts the scenes that finish loading; it outlives them all.
class LoadCounter : public Component {
  public:
    int loads = 0;
    // The menu load replaces the game scene, so without this the counter would go with it and the
    // fixture's pointer would dangle.
    void awake() override { gameObject().dontDestroyOnLoad(); }
    void onSceneLoaded(Scene&) override { ++loads; }
};

const char* kGame = R"(
objects:
  - name: Start
    components: [MyAppStart: {}]
  - {name: Black, active: false}
  - name: Controller
    components: [PlayAds: {blackScreen: "@Black"}]
)";

// The engine owns both the network and the counter; the fixture keeps plain pointers to them, null
// until start() has run.
class Adverts : public ::testing::Test {
  protected:
    Adverts() { engine.registry().add<LoadCounter>("LoadCounter"); }

    // The network is installed before the scene loads, so components find it from their first
    // frame. The behaviour is taken by value, and its close button delay is always overwritten
    // with 3 seconds. One frame has already run when this returns.
    void start(NetworkBehaviour behaviour, const char* scene = kGame) {
        behaviour.closeButtonSeconds = 3;
        auto made = std::make_unique<LocalAdNetwork>(engine.engine(), behaviour);
        network = made.get();
        engine.engine().install(std::move(made));
        counter = &engine.scene().createObject("Counter").add<LoadCounter>();
        engine.load(scene);
        engine.step();
    }
    PlayAds& playAds() { return engine.get<PlayAds>("@Controller"); }
    float timeScale() { return engine.engine().time().timeScale(); }
    bool paused() { return engine.engine().audio().paused(); }
    bool inMenu() { return engine.engine().scenes().activeName() == "Menu"; }
    // Call this only while an advert shows, since the loop ends only when the close button
    // appears. The step after the click gives the menu load a frame to happen, so callers can
    // check inMenu() at once.
    void closeAdvert() {
        while (!network->overlay()->closeButtonShown()) engine.step();
        network->overlay()->closeButton().onClick().invoke();
        engine.step();
    }

    TestEngine engine;
    LocalAdNetwork* network = nullptr;
    LoadCounter* counter = nullptr;
};

TEST_F(Adverts, WithAnAdvertReadyTheGameGoesBlackForJustOverTwoSecondsThenFreezesUnderIt) {
    start({.readySeconds = 0.5f});
    engine.stepSeconds(1);
    ASSERT_TRUE(network->isInterstitialReady()) << "requested when the game scene starts";

    playAds().toMainMenu();
    EXPECT_TRUE(engine.object("@Black").activeSelf());
    // 1.95 seconds is just short of the 2 second wait; the further 0.1 below makes 2.05 and
    // crosses it.
    engine.stepSeconds(1.95f);
    EXPECT_FALSE(network->showing());
    EXPECT_FALSE(inMenu());
    engine.stepSeconds(0.1f);
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(paused());

    // The close button needs 3 seconds, so after 2 the advert is still up and the menu must not
    // have come.
    engine.stepSeconds(2);
    EXPECT_FALSE(inMenu()) << "frozen while the advert shows";
    closeAdvert();
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(paused());
    // The counter exists before the test scene is loaded, yet that load is not counted: the 1 is
    // the menu alone.
    EXPECT_EQ(counter->loads, 1);
}

TEST_F(Adverts, WithNoAdvertReadyTheMenuComesStraightAfterTheWait) {
    start({.readySeconds = 10});
    playAds().toMainMenu();
    int frames = 0;
    // The cap of 200 turns a menu that never comes into a failed count instead of an endless loop.
    while (!inMenu() && frames < 200) {
        engine.step();
        ++frames;
    }
    // At 60 frames a second, 120 frames make exactly 2 seconds, so the wait ends on frame 121.
    EXPECT_EQ(frames, 121) << "the first frame past 2 seconds";
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(network->showing());
}

TEST_F(Adverts, ALoadFailureDuringTheWaitLeavesAtOnce) {
    start({.fill = Fill::LoadFail, .readySeconds = 1});
    // Paused beforehand, so the check below shows that leaving resumes the sound even though no
    // advert was shown.
    engine.engine().audio().setPaused(true);
    playAds().toMainMenu();
    // The load fails at about 1 second, so being in the menu by 1.1 shows that the failure cut the
    // 2 second wait short.
    engine.stepSeconds(1.1f);
    EXPECT_TRUE(inMenu());
    EXPECT_FALSE(paused());
    EXPECT_EQ(counter->loads, 1);
}

TEST_F(Adverts, AFailedShowLeavesAsAClosedAdvertDoes) {
    start({.fill = Fill::ShowFail, .readySeconds = 0.5f});
    playAds().toMainMenu();
    engine.stepSeconds(2.1f);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(paused());
}

TEST_F(Adverts, TheWaitDoesNotRunWhileTimeIsStopped) {
    start({.readySeconds = 0.5f});
    engine.engine().time().setTimeScale(0);
    playAds().toMainMenu();
    engine.stepSeconds(3);
    EXPECT_FALSE(network->showing());
    // The timer counts scaled time: 3 seconds of frames at scale 0 add nothing, and the full wait
    // is still due afterwards.
    EXPECT_FLOAT_EQ(playAds().timer, 0);
    engine.engine().time().setTimeScale(1);
    engine.stepSeconds(2.1f);
    EXPECT_TRUE(network->showing());
}

TEST_F(Adverts, ASecondReturnInTheSameSceneNeverShowsASecondAdvertAndLeavesOnce) {
    start({.readySeconds = 0.5f});
    engine.stepSeconds(1);
    playAds().toMainMenu();
    engine.stepSeconds(2.1f);
    ASSERT_TRUE(network->showing());
    // Hidden by hand so that the next check can only pass if the second call shows it again.
    engine.object("@Black").setActive(false);
    playAds().toMainMenu();
    EXPECT_TRUE(engine.object("@Black").activeSelf());
    EXPECT_EQ(network->subscriberCount(), 1u) << "subscribing again replaces";
    // The advert froze time, which would also hold the second wait at zero. Restoring the scale
    // lets 2.5 seconds pass, enough for a second advert to be attempted.
    engine.engine().time().setTimeScale(1);
    engine.stepSeconds(2.5f);
    EXPECT_TRUE(network->showing()) << "the same advert, no second one";
    closeAdvert();
    // Extra frames give a second menu load the chance to show up in the count.
    engine.step(3);
    EXPECT_EQ(counter->loads, 1);
    EXPECT_EQ(network->subscriberCount(), 0u) << "the handlers left with the game scene";
}

const char* kFetch = R"(
objects:
  - name: Start
    components: [MyAppStart: {}]
  - {name: Black, active: false}
  - name: Fetch
    components: [FetchAds: {blackScreenAds: "@Black"}]
)";

TEST_F(Adverts, FetchAdsLeavesForTheMenuAsSoonAsTheAdvertShowsAndKeepsTheVolumeDown) {
    start({.readySeconds = 0.5f}, kFetch);
    engine.stepSeconds(1);
    engine.get<FetchAds>("@Fetch").playAds();
    EXPECT_TRUE(engine.object("@Black").activeSelf());
    EXPECT_EQ(engine.engine().audio().masterVolume(), 0);
    EXPECT_EQ(timeScale(), 0);
    // One frame is enough although the time scale was just 0, and the advert need not be closed
    // first, unlike with PlayAds.
    engine.step();
    EXPECT_TRUE(inMenu());
    EXPECT_TRUE(network->showing()) << "the advert stays over the menu";
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(counter->loads, 1);
}

TEST_F(Adverts, FetchAdsWithNothingReadyGoesStraightToTheMenu) {
    start({.readySeconds = 10}, kFetch);
    engine.get<FetchAds>("@Fetch").playAds();
    engine.step();
    EXPECT_TRUE(inMenu());
}

TEST(StartGameOverAds, LoadsTheStoredSensitivityOr150) {
    struct Case {
        std::optional<int> stored;
        float value;
    };
    // A stored 0 counts as nothing stored and gives 150, while 88 comes through unchanged. Each
    // case gets a fresh engine, and the value is stored before the load so the component can find
    // it.
    for (const Case c : {Case{std::nullopt, 150}, Case{0, 150}, Case{88, 88}}) {
        TestEngine e;
        if (c.stored) e.engine().prefs().setInt("SensSlideData", *c.stored);
        e.load(R"(
objects:
  - {name: Holder, components: [saveSensitivityData: {}]}
  - {name: Controller, components: [startGameOverAds: {savedValue: "@Holder"}]}
)");
        e.step();
        EXPECT_FLOAT_EQ(e.get<game::saveSensitivityData>("@Holder").sliderValue, c.value);
    }
}

const char* kChance = R"(
objects:
  - {name: Player, components: [PlayerHealth: {}]}
  - {name: Chance, children: [{name: NoThanks, components: [Button: {}, PressNoThanksButton: {player: "@Player", oneMoreChanceMenu: "@Chance", btn1: "@Chance/NoThanks"}]}]}
  - {name: Network, children: [{name: Ok, components: [Button: {}, PressOkNetworkProblemButton: {networkProblemMenu: "@Network", btn1: "@Network/Ok"}]}]}
  - {name: LastChance, active: false}
  - {name: Reward, components: [RewardSys: {oneMoreChanceMenu: "@Chance", giveLastChance: "@LastChance"}]}
)";

TEST(SecondChance, NoThanksMarksThePlayerDeadAndThePanelsCloseTheirOwn) {
    TestEngine e;
    e.load(kChance);
    e.step();
    e.get<Button>("@Chance/NoThanks").onClick().invoke();
    EXPECT_TRUE(e.get<game::PlayerHealth>("@Player").playerIsDead);
    EXPECT_FALSE(e.object("@Chance").activeSelf());
    e.get<Button>("@Network/Ok").onClick().invoke();
    EXPECT_FALSE(e.object("@Network").activeSelf());
}

// The flag is static and so outlives any one engine; the component lowers it once handled, which
// leaves it down for later tests.
TEST(SecondChance, TheRewardFlagSwapsThePanelsOnceEachTimeItIsRaised) {
    TestEngine e;
    e.load(kChance);
    e.step(3);
    EXPECT_FALSE(e.object("@LastChance").activeSelf());
    EXPECT_FALSE(e.log().contains("You will get one more chance"));
    game::RewardSys::rewardOnOff = true;
    e.step();
    EXPECT_FALSE(game::RewardSys::rewardOnOff);
    EXPECT_FALSE(e.object("@Chance").activeSelf());
    EXPECT_TRUE(e.object("@LastChance").activeSelf());
    // Reopened by hand with the flag down: if the swap ran every frame, the next step would close
    // the panel again.
    e.object("@Chance").setActive(true);
    e.step();
    EXPECT_TRUE(e.object("@Chance").activeSelf());
}

}  // namespace
}  // namespace velmora
