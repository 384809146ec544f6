#pragma once
// The family of the ghost girl's short appearances: the player walks into the trigger
// volume, a scare sound plays, the figure plays its clip for a moment and is removed.
// The members differ only in the sound, the clip, the wait and what goes at the end.

#include <string>

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/audio/PlaySounds.h"

namespace velmora::game {

struct FigureFlash {
    using Sound = void (PlaySounds::*)();
    Sound sound = nullptr;  // none
    std::string clip;       // empty: the figure's default clip
    float seconds = 0;
    bool removeTrigger = false;
};

class FlashScare : public Component {
  public:
    Ref<GameObject> animationHolder;
    Ref<GameObject> soundHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;

  protected:
    virtual FigureFlash flash() const { return {}; }
    // One entry of the player; each entry runs its own.
    virtual Sequence appear();
    // The sound, then the clip. The figure is looked up first, so that once it has been
    // removed a later entry stops here without a sound.
    void startFigure(FigureFlash::Sound sound, const std::string& clip);
};

}  // namespace velmora::game
