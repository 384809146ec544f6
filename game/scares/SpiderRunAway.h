#pragma once
// Two spiders scuttle off when the player comes near.

#include "engine/audio.h"

namespace velmora::game {

class SpiderRunAway : public Component {
  public:
    Ref<GameObject> spiderAnim;
    Ref<GameObject> spiderAnim2;
    Asset<AudioClip> playerSound;  // kept for the scene; the spiders run off silently

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
