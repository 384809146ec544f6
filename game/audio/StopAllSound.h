#pragma once
// Silences every source of the application while a dialog is up, keeping their places.

#include "engine/audio.h"

namespace velmora::game {

class StopAllSound : public Component {
  public:
    void methods(Methods& m) override;

    void stopSounds();
    void startSounds();
};

}  // namespace velmora::game
