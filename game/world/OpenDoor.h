#pragma once
// The tap handler for everything that opens: doors, locked doors, wardrobe leaves and
// drawers. What a tap does is read from the tag of the object it reaches.

#include "engine/audio.h"

namespace velmora::game {

class OpenDoor : public Component {
  public:
    static constexpr float kReach = 3;

    int layerMask = 512;
    Ref<GameObject> player;
    Asset<AudioClip> Doorljud;
    Asset<AudioClip> DoorClosedljud;
    Asset<AudioClip> gardeDoorljud;
    Asset<AudioClip> DoorLockedljud;
    Asset<AudioClip> DoorUnLockedljud;
    Asset<AudioClip> drawerljud;
    Ref<GameObject> keyCounterHolder;
    Ref<GameObject> oneKeyUsedSkylt;
    Ref<GameObject> doorLockedSkylt;

    void fields(Fields& f) override;
    void update() override;

  private:
    void act(GameObject& hit);
    void unlockOrRefuse(GameObject& hit);
};

}  // namespace velmora::game
