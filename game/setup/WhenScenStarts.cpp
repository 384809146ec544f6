/*
 * Prepares the game scene in start() and drives the blood overlay in update(). The difficulty
 * comes from the static flags of BetweenScenesValues and the look speed from the static slider
 * value of SaveSensitivityData, so both must be set before this component starts. The results are
 * written straight into the player's health, the monster's follow component and the camera.
 */
#include "game/setup/WhenScenStarts.h"

#include "game/menus/SaveSensitivityData.h"
#include "game/monster/AIfollow.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/PlayerHealth.h"
#include "game/setup/BetweenScenesValues.h"

namespace velmora::game {

namespace {
// Below this the slider has never been set, and the look gets its usual speed.
constexpr float kLowestSensitivity = 10;
constexpr float kDefaultYawSpeed = 150;
constexpr float kDefaultPitchSpeed = 75;
constexpr float kOpeningFade = 1;
constexpr float kBloodFade = 3;
}  // namespace

void WhenScenStarts::fields(Fields& f) {
    f("Mom", Mom);
    f("MomStartPos", MomStartPos);
    f("difficultyHolder", difficultyHolder);
    f("velmora", velmora);
    f("sensitivityHolder", sensitivityHolder);
    f("playerHealth", playerHealth);
    f("potion1_1", potion1_1);
    f("potion2_1", potion2_1);
    f("potion3_1", potion3_1);
    f("potion1_2", potion1_2);
    f("potion2_2", potion2_2);
    f("potion3_2", potion3_2);
    f("potion1_3", potion1_3);
    f("potion2_3", potion2_3);
    f("potion3_3", potion3_3);
    f("blackScreen", blackScreen);
    f("rivMarks", rivMarks);
    f("bloodscreen", bloodscreen);
    f("seeVelmora", seeVelmora);
}

void WhenScenStarts::start() {
    blackScreen->crossFadeAlpha(0, kOpeningFade, false);
    moveMomToStart();
    applyDifficulty();
    setLookSpeeds();
}

void WhenScenStarts::update() {
    // The overlay heads for full or zero alpha according to seeVelmora, which other code has to
    // change, as nothing here does.
    bloodscreen->crossFadeAlpha(seeVelmora ? 1 : 0, kBloodFade, false);
}

void WhenScenStarts::moveMomToStart() {
    // She is inactive during the move and active afterwards, even if the scene had her switched
    // off.
    Mom->setActive(false);
    Mom->transform().setPosition(MomStartPos->position());
    Mom->setActive(true);
}

void WhenScenStarts::applyDifficulty() {
    // One row per difficulty: the flag the menu set, then what it sets in the house.
    const std::pair<bool, DifficultyValues> table[] = {
        {BetweenScenesValues::difficultyEasy, {5, 2.2f, 10, {}}},
        {BetweenScenesValues::difficultyMedium,
         {10, 2.9f, 25, {&potion1_1, &potion1_2, &potion1_3}}},
        {BetweenScenesValues::difficultyHard,
         {20,
          3.2f,
          40,
          {&potion1_1, &potion2_1, &potion3_1, &potion1_2, &potion2_2, &potion3_2, &potion1_3,
           &potion2_3, &potion3_3}}},
    };
    // The first flag set decides. Medium, for instance, gives 10, 2.9 and 25 and hides three
    // potions. With no flag set nothing is applied, and the values already in the scene stay.
    for (const auto& [chosen, values] : table) {
        if (chosen) return apply(values);
    }
}

void WhenScenStarts::apply(const DifficultyValues& values) {
    playerHealth->get<PlayerHealth>().HealthDownSpeed = values.healthDownSpeed;
    Mom->get<AIfollow>().followSpeed = values.followSpeed;
    playerHealth->get<PlayerHealth>().differentHealtNumbers = values.healtNumbers;
    // The list points at this component's own fields: empty on easy, all nine potions on hard.
    for (Ref<GameObject>* potion : values.hiddenPotions) (*potion)->setActive(false);
}

void WhenScenStarts::setLookSpeeds() {
    // The camera is looked up by object name, so renaming it in the scene breaks this line.
    CameraFollowExample& look = scene().find("Main Camera")->get<CameraFollowExample>();
    const float sensitivity = SaveSensitivityData::sliderValue;
    if (sensitivity >= kLowestSensitivity) {
        look.YawSpeed = sensitivity;
        // Pitch runs at half the yaw speed, as in the defaults: 100 gives 100 and 50, while 9
        // falls below the limit and gives 150 and 75.
        look.PitchSpeed = sensitivity / 2;
    } else {
        look.YawSpeed = kDefaultYawSpeed;
        look.PitchSpeed = kDefaultPitchSpeed;
    }
}

}  // namespace velmora::game
