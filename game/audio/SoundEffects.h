#pragma once
// The gun: a firing loop on the own source, and an end sound owed once per burst.

#include "engine/audio.h"

namespace velmora::game {

class SoundEffects : public Component {
  public:
    // The firing loop is the own source's clip; this one is kept for the scene only.
    Asset<AudioClip> vapenLjud;
    Asset<AudioClip> vapenLjudEnd;
    Asset<AudioClip> reloadLjud;
    Asset<AudioClip> clickLjud;
    bool slutSkjutande = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void skjuter();
    void skjuterInte();
    void skjuterSlut();
    void reloadTheGun();
    void gunClick();
};

}  // namespace velmora::game
