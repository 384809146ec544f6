#pragma once
// The scare sounds that triggers, the flashlight and the ghost-girl scenes ask for.
// Each plays at this object's position, so they overlap freely and no fade touches them.

#include "engine/audio.h"

namespace velmora::game {

class PlaySounds : public Component {
  public:
    Asset<AudioClip> seeSound;
    Asset<AudioClip> screamSound;
    Asset<AudioClip> walkSound;
    Asset<AudioClip> flicker;
    Asset<AudioClip> faceSee;
    Asset<AudioClip> lightSwitch;
    Asset<AudioClip> tavlaHead;
    Asset<AudioClip> doorSlam;
    Asset<AudioClip> faceScreen;
    Asset<AudioClip> standVelmora;
    Asset<AudioClip> scareFace;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void inDoor();
    void velmoraScream();
    void velmoraWalk();
    void flickerLight();
    void velmoraFace();
    void lightButton();
    void headTavla();
    void slamDoor();
    void screenFace();
    void velmoraStand();
    void faceScare();
};

}  // namespace velmora::game
