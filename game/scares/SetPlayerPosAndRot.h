#pragma once
// The secret paper's ending. Once the paper is switched on the player is put before the
// ghost girl's family; touching the paper flies it away and plays the closing scene,
// which ends in the menu.

#include "engine/audio.h"

namespace velmora::game {

class SetPlayerPosAndRot : public Component {
  public:
    static constexpr Vec3 kCameraAngles{50, 160, 0};
    static constexpr Vec3 kFamilySpot{133.7577f, 1.461456f, 80.60207f};
    static constexpr Vec3 kFamilyAngles{5.038225f, 146.7115f, 356.2935f};

    Ref<GameObject> player;
    Ref<GameObject> camera;
    Ref<GameObject> family;
    Ref<GameObject> blackScreen;
    Ref<GameObject> congratulationsText;
    Ref<GameObject> theEndText;
    Ref<GameObject> touchText;
    Asset<AudioClip> seeFamilyLjud;
    Ref<GameObject> optionButton;
    Ref<GameObject> mapButton;
    Ref<GameObject> scriptHolder;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;

    // The touch on the paper, bound in the scene.
    void clickPaperAnim();

  private:
    Sequence arrival();
    Sequence reveal();
    Sequence closingScene();
};

}  // namespace velmora::game
