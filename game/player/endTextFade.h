#pragma once
// The closing scene after victory: the end text fades, the end camera shows the baby and
// the falling pictures, "the end", and the advert flow back to the menu.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class endTextFade : public Component {
  public:
    static constexpr float kPictureSpeed = 0.6f;

    Ref<Graphic> skyltEndText;
    Ref<GameObject> headCamera;
    Ref<GameObject> endCamera;
    Ref<GameObject> blackScreen;
    Ref<GameObject> baby;
    Ref<GameObject> velmoraTavla;
    Ref<GameObject> velmoraMomTavla;
    Ref<GameObject> tavlorSoundHolder;
    Ref<GameObject> theEndText;
    Ref<GameObject> joystick;
    Ref<GameObject> gameController;

    void fields(Fields& f) override;
    void start() override;

  private:
    Sequence closingScene();
    void dropPicture(GameObject& holder, const std::string& clip);
};

}  // namespace velmora::game
