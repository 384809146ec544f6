#pragma once
// A ghost turns up at a spawn point, facing the way the trigger faces.

#include "engine/audio.h"

namespace velmora::game {

class TriggerGhostScript : public Component {
  public:
    Ref<GameObject> ghostObject;  // the template, kept under an inactive holder
    Ref<Transform> spawnPoint;
    Asset<AudioClip> Ghostljud;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
