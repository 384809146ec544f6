#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"

namespace velmora::game {

// The game scene's start-up: out of black, the monster to her start, the difficulty's
// numbers on the player and the monster, the look speeds; then, each frame, the blood
// overlay that follows the ghost girl's drain.
class WhenScenStarts : public Component {
  public:
    Ref<GameObject> Mom;
    Ref<Transform> MomStartPos;
    Ref<GameObject> difficultyHolder;
    Ref<GameObject> velmora;
    Ref<GameObject> sensitivityHolder;
    Ref<GameObject> playerHealth;
    Ref<GameObject> potion1_1, potion2_1, potion3_1;
    Ref<GameObject> potion1_2, potion2_2, potion3_2;
    Ref<GameObject> potion1_3, potion2_3, potion3_3;
    Ref<Image> blackScreen;
    Ref<Image> rivMarks;
    Ref<Image> bloodscreen;
    bool seeVelmora = false;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

  private:
    struct DifficultyValues {
        float healthDownSpeed;
        float followSpeed;
        float healtNumbers;
        std::vector<Ref<GameObject>*> hiddenPotions;
    };
    void moveMomToStart();
    void applyDifficulty();
    void apply(const DifficultyValues& values);
    void setLookSpeeds();
};

}  // namespace velmora::game
