#pragma once
// A falling woman or a cat screams when its prop reaches this volume; the volume stays.

#include "engine/audio.h"

namespace velmora::game {

class ScreamSound : public Component {
  public:
    Asset<AudioClip> femaleLjud;
    Asset<AudioClip> catLjud;
    Ref<GameObject> female;
    Ref<GameObject> cat;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
