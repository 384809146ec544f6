#pragma once
// Four cockroaches run off with a sound; both volumes of the group go at once.

#include "engine/audio.h"

namespace velmora::game {

class KackerlackaTrigger : public Component {
  public:
    Ref<GameObject> kackerlacka1;
    Ref<GameObject> kackerlacka2;
    Ref<GameObject> kackerlacka3;
    Ref<GameObject> kackerlacka4;
    Ref<GameObject> destroyHolder;
    Asset<AudioClip> kackerlackaLjud;
    Ref<GameObject> trigger1;
    Ref<GameObject> trigger2;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
