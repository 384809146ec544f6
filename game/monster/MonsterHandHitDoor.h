#pragma once

#include "engine/audio.h"
#include "engine/scene.h"

namespace velmora::game {

// A door's strike volume: each blow of the monster's hand takes 18 of its health.
class MonsterHandHitDoor : public Component {
  public:
    static constexpr int kDamage = 18;

    Asset<AudioClip> doorSmashLjud;
    Ref<GameObject> doorHealthHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
