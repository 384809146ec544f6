/*
 * Declares one component for both leaves of a wardrobe, which share a single strength and break
 * together.
 */
#pragma once
// A wardrobe's breakable doors, struck by the monster's hand.

#include "engine/audio.h"

namespace velmora::game {

class gardeDoorHealth : public Component {
  public:
    // Seconds from the smash to the removal of this object, with doorDead holding update() back
    // meanwhile.
    static constexpr float kRemoveAfterSeconds = 1.7f;

    Asset<AudioClip> doorSmashLjud;
    Ref<GameObject> door1;
    Ref<GameObject> door2;
    Ref<GameObject> brokenDoor1;
    Ref<GameObject> brokenDoor2;
    // Zero or less counts as broken, so a last strike may overshoot.
    int doorHealth = 90;
    bool doorDead = false;
    Ref<GameObject> monster;
    Ref<GameObject> closeGardeDoors;
    Ref<GameObject> DoorStop1;
    Ref<GameObject> DoorStop2;
    Ref<GameObject> Trigger;

    void fields(Fields& f) override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

  private:
    Sequence breakDoors();
};

}  // namespace velmora::game
