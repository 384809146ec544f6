// The ghost girl's appearances in the real game scene, set off by putting the player where
// a player walks: a figure crosses the corridor, the mother's bed holds him and lets him
// go, and the secret paper's ending runs from the note in the cellar to the menu.

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ui.h"
#include "game/player/FPSControllerNEW.h"
#include "tests/scenarios/house_scene.h"

namespace velmora::game {
namespace {

class ApparitionsInTheHouse : public testing::HouseScene {
  protected:
    bool frozen() {
        return !engine.get<FPSControllerNEW>("@Player").enabled() && !active("@Interface/LookPad");
    }
    float heartPitch() { return engine.get<AudioSource>("@Player/Heartbeat").pitch(); }
};

TEST_F(ApparitionsInTheHouse, WalkingWestDownTheCorridorTheGirlWalksAcrossItsEnd) {
    const std::string figure = "@Apparitions/GirlWalksPast/Figure";
    EXPECT_FALSE(active(figure + "/Girl"));
    standAt({126, -2.6f, 74});
    EXPECT_TRUE(playing(figure, "VelmoraWalk"));
    EXPECT_TRUE(active(figure + "/Girl"));
    EXPECT_NEAR(heartPitch(), 1.3f, 1e-4f) << "seeing her quickens the heart";
    engine.stepSeconds(2.1f);
    EXPECT_FALSE(exists(figure));
    EXPECT_FALSE(warned());
}

TEST_F(ApparitionsInTheHouse, InTheStudyTheClosetSlamsAndTheBedHoldsThePlayerThreeSeconds) {
    standAt({136, 0.9f, 74.3f});
    EXPECT_EQ(engine.object("@Apparitions/Closet/Leaf").tag(), "selfClosedDoor");
    EXPECT_TRUE(active("@Apparitions/MomBed"));
    standAt({134.5f, 0.9f, 66.4f});
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(active("@Apparitions/MomBed/VelmoraFace"));
    engine.stepSeconds(3.1f);
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(exists("@Apparitions/MomBed/Mother"));
    EXPECT_TRUE(active("@Apparitions/MomBed/GirlByBed"));
    EXPECT_FALSE(warned());
}

TEST_F(ApparitionsInTheHouse, TheNoteInTheCellarLeadsToTheFamilyAndATouchEndsInTheMenu) {
    standAt({117.3f, -6.6f, 77.3f});
    EXPECT_TRUE(active("@SecretEnding/Paper"));
    engine.stepSeconds(4.1f);
    const Vec3 body = engine.object("@Player").transform().position();
    EXPECT_NEAR(body.x, 133.76f, 0.3f);
    EXPECT_NEAR(body.z, 80.6f, 0.3f);
    EXPECT_TRUE(active("@SecretEnding/Family"));
    ASSERT_TRUE(active("@ApparitionsUi/TouchPaper"));

    tapMiddle();
    EXPECT_FALSE(active("@ApparitionsUi/TouchPaper"));
    EXPECT_EQ(engine.object("@SecretEnding/Paper").tag(), "null");
    engine.stepSeconds(7.6f);
    EXPECT_TRUE(active("@ApparitionsUi/EndBlack"));
    EXPECT_GT(engine.get<Image>("@ApparitionsUi/EndScreenEffectBlood").color.a, 0.9f);
    engine.stepSeconds(15.2f);
    EXPECT_EQ(engine.engine().scenes().activeName(), "Menu");
}

}  // namespace
}  // namespace velmora::game
