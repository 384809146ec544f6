#pragma once
// On the way to the mother's bed the door slams behind the player and the bed is made
// ready: the mother lies in it, with the face she will show.

#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/render.h"

namespace velmora::game {

class TriggerHead : public Component {
  public:
    Ref<GameObject> animationHolder;
    Asset<AudioClip> doorClosedLjud;
    Ref<GameObject> door;
    Ref<GameObject> momBed;
    Asset<velmora::Texture> Texture;
    Ref<GameObject> maerwenFace;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
