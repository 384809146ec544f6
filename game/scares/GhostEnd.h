#pragma once
// A ghost's closing move, with its sound, as soon as it is shown.

#include "engine/audio.h"
#include "game/scares/OwnClipOnStart.h"

namespace velmora::game {

class GhostEnd : public OwnClipOnStart {
  public:
    Asset<AudioClip> Ghostljud;

    GhostEnd() : GhostEnd("ghostEnd") {}

    void fields(Fields& f) override;
    void start() override;

  protected:
    explicit GhostEnd(std::string clip) : OwnClipOnStart(std::move(clip)) {}
};

}  // namespace velmora::game
