#pragma once
// While the player looks at the ghost girl's family, blood and bruises creep over his
// view until they cover it; then the music fades away.

#include "engine/ui.h"

namespace velmora::game {

class LookAtVelmoraFamily : public Component {
  public:
    Ref<Image> staticRenderer;
    Ref<Image> staticRenderer2;
    float health = 100;
    float healthDecayRate = 0;
    float speed = 20;
    Ref<GameObject> screenSoundHolder;
    bool ifEnd = false;
    bool ifEndfadeDown = false;

    void fields(Fields& f) override;
    void start() override;
    void update() override;

    void DecreaseHealth();
    void IncreaseHealth();

  private:
    float startingHealth = 0;
};

}  // namespace velmora::game
