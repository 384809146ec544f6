#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio.h"
#include "engine/render.h"
#include "game/monster/RobotWeapon.h"
#include "tests/support/test_engine.h"

namespace velmora::game {
namespace {

using testing::TestEngine;

// The sentry firing along +z at a wall `ahead` of it. The wall is the object the sentry
// takes for the player; only its tag decides whether a shot counts as landing on him.
std::string rangeYaml(const std::string& targetTag, float ahead,
                      const std::string& health = "PlayerHealth: {}") {
    return R"(
objects:
  - name: Player
    tag: )" +
           targetTag +
           R"(
    position: [0, 1, )" +
           std::to_string(ahead) +
           R"(]
    components: [BoxCollider: {size: [4, 4, 0.2]}, )" +
           health + R"(]
  - name: Sentry
    position: [0, 1, 0]
    components:
      - AudioSource: {clip: vind_gun, loop: true, playOnAwake: false}
      - MachineGunScript: {}
      - RobotWeapon: {bulletTexture: bullet_hole, muzzleFlash: "@Sentry/Flash", fire: true, SoundHolder: "@Sentry"}
    children:
      - {name: Flash, components: [MeshRenderer: {}]}
)";
}

// The range loaded; nothing has run yet.
class Range {
  public:
    explicit Range(const std::string& targetTag = "Untagged", float ahead = 10,
                   const std::string& health = "PlayerHealth: {}") {
        e.load(rangeYaml(targetTag, ahead, health));
    }
    RobotWeapon& weapon() { return e.get<RobotWeapon>("@Sentry"); }
    AudioSource& gunSound() { return e.get<AudioSource>("@Sentry"); }
    bool flashShown() { return e.get<MeshRenderer>("@Sentry/Flash").enabled(); }
    int logged(const std::string& line) {
        const auto& lines = e.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const Log::Line& l) { return l.text == line; }));
    }
    GameObject* anyHole() {
        for (const auto& object : e.scene().objects()) {
            if (object->name() == "BulletHole" && !object->pendingDestroy()) return object.get();
        }
        return nullptr;
    }
    // Frames until the cycle timer has passed `seconds`, counting the shots fired on the way.
    int shotsUntil(float seconds) {
        const int before = logged("Shoot");
        while (weapon().timeSinceLastShot < seconds) e.step();
        return logged("Shoot") - before;
    }

    TestEngine e;
};

TEST(Sentry, EachCycleIsSilentForHalfASecondThenFiresEveryFrame) {
    Range r;
    EXPECT_EQ(r.shotsUntil(0.48f), 0);
    const int firing = r.shotsUntil(1.25f);
    EXPECT_NEAR(firing, 46, 1);  // one shot a frame over the 0.75 s, at 60 frames a second
    while (r.weapon().timeSinceLastShot > 0.1f) r.e.step();  // the next cycle has begun
    EXPECT_EQ(r.shotsUntil(0.48f), 0);
    EXPECT_GT(r.shotsUntil(0.6f), 0);
}

TEST(Sentry, TheGunSoundStartsOncePerFiringPeriodAndStopsWhenFireGoesOff) {
    Range r;
    r.e.step();
    ASSERT_TRUE(r.gunSound().isPlaying());
    const auto started = r.gunSound().startCount();
    r.e.stepSeconds(2);
    EXPECT_EQ(r.gunSound().startCount(), started);  // not restarted by the later shots

    r.weapon().fire = false;
    r.e.step();
    EXPECT_FALSE(r.gunSound().isPlaying());
    // Sequences already under way still show and hide the flash.
    r.e.stepSeconds(0.2f);
    EXPECT_TRUE(r.flashShown());
    r.e.stepSeconds(0.5f);
    EXPECT_FALSE(r.flashShown());

    r.weapon().fire = true;
    r.e.step();
    EXPECT_TRUE(r.gunSound().isPlaying());
}

TEST(Sentry, ADestroyedWeaponStopsShootingButKeepsItsCycleAndItsSound) {
    Range r;
    r.e.step();
    r.weapon().robotDied = true;
    const float cycle = r.weapon().timeSinceLastShot;
    EXPECT_EQ(r.shotsUntil(1.2f), 0);
    EXPECT_GT(r.weapon().timeSinceLastShot, cycle);
    EXPECT_TRUE(r.gunSound().isPlaying());
}

TEST(Sentry, EachShotLeavesAHoleOnTheSurfaceThatIsGoneAMomentLater) {
    Range r;
    r.shotsUntil(0.51f);
    GameObject* hole = r.anyHole();
    ASSERT_NE(hole, nullptr);
    EXPECT_NEAR(hole->transform().position().z, 9.9f, 0.01f);  // the near face of the wall
    const Vec3 up = hole->transform().up();
    EXPECT_NEAR(up.z, -1, 1e-4f);  // standing out of the wall, towards the sentry
    r.weapon().fire = false;
    r.e.stepSeconds(0.35f);
    EXPECT_EQ(r.anyHole(), nullptr);
}

TEST(Sentry, OnlyWhatLiesWithinThirtyUnitsIsHitAndThePlayerIsTold) {
    const struct {
        const char* tag;
        float ahead;
        bool shot;
        bool onPlayer;
    } cases[] = {
        {"Player", 10, true, true}, {"Untagged", 29, true, false}, {"Player", 31, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.ahead));
        Range r(c.tag, c.ahead);
        r.shotsUntil(0.55f);
        EXPECT_EQ(r.logged("Shoot") > 0, c.shot);
        EXPECT_EQ(r.anyHole() != nullptr, c.shot);
        EXPECT_EQ(r.logged("Bullet on Player") > 0, c.onPlayer);
    }
}

// A pause holds every wait: the gun must not start a sequence a frame meanwhile.
TEST(Sentry, OneFiringSequenceAtATimeAlsoWhileTheGameIsPaused) {
    Range r;
    r.e.engine().time().setTimeScale(0);
    r.e.step(600);
    EXPECT_EQ(r.e.engine().runningSequences(), 1u);
    r.e.engine().time().setTimeScale(1);
    r.e.stepSeconds(0.2f);
    EXPECT_FALSE(r.flashShown());
    r.e.stepSeconds(0.2f);
    EXPECT_TRUE(r.flashShown()) << "the one sequence shows the flash";
}

// Paused in the firing part of a cycle, the gun fires no more: holes go only as time
// passes, so one a frame would pile up for as long as the pause lasts.
TEST(Sentry, NoHolesPileUpWhileTheGameIsPausedInTheFiringPart) {
    Range r;
    r.shotsUntil(0.6f);
    const int shots = r.logged("Shoot");
    r.e.engine().time().setTimeScale(0);
    r.e.step(600);
    EXPECT_EQ(r.logged("Shoot"), shots);
    r.e.engine().time().setTimeScale(1);
    EXPECT_GT(r.shotsUntil(0.7f), 0);
}

// The simpler health of the attic has nothing for the rounds to reach: they land all the
// same, without a failure line.
TEST(Sentry, APlayerWithoutTheHousesHealthIsHitWithoutAFailureLine) {
    Range r("Player", 10, "MeshRenderer: {}, PlayerHealthOwn: {staticRenderer: \"@Player\"}");
    r.shotsUntil(0.6f);
    EXPECT_GT(r.logged("Bullet on Player"), 0);
    for (const Log::Line& line : r.e.log().lines()) {
        EXPECT_TRUE(line.text == "Shoot" || line.text == "Bullet on Player") << line.text;
    }
}

}  // namespace
}  // namespace velmora::game
