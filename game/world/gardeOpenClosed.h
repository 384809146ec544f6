#pragma once
// A wardrobe's body: follows its doors' animation and retags the wardrobe after its
// first opening, so that it is worked only from inside and the monster strikes it.

#include "engine/audio.h"

namespace velmora::game {

class gardeOpenClosed : public Component {
  public:
    bool doorOpen = false;
    bool triggerAktiverad = false;
    Ref<GameObject> doorH;
    Ref<GameObject> doorV;
    Asset<AudioClip> gardeDoorOpen;
    Asset<AudioClip> gardeDoorClosed;

    void fields(Fields& f) override;
    void update() override;

    void openDoor();
    void closeDoor();
};

}  // namespace velmora::game
