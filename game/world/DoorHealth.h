#pragma once
// A breakable door: when the monster's strikes have used up its strength the intact
// leaf gives way to its broken remains, and the holder goes soon after.

#include "engine/audio.h"

namespace velmora::game {

class DoorHealth : public Component {
  public:
    static constexpr float kRemoveAfterSeconds = 2;

    Asset<AudioClip> doorSmashLjud;
    Ref<GameObject> door;
    Ref<GameObject> brokenDoor;
    int doorHealth = 90;
    bool doorDead = false;
    Ref<GameObject> monster;
    Ref<GameObject> DoorStop;
    Ref<GameObject> Trigger;

    void fields(Fields& f) override;
    void update() override;

  private:
    Sequence breakDoor();
};

}  // namespace velmora::game
