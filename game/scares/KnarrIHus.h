#pragma once
// The house creaks where the player walks.

#include "engine/audio.h"

namespace velmora::game {

class KnarrIHus : public Component {
  public:
    Asset<AudioClip> knarrLjud;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
