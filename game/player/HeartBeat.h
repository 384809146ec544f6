#pragma once
// The looping heartbeat: a scare quickens it, and it settles back in small steps.

#include "engine/audio.h"
#include "engine/engine.h"

namespace velmora::game {

class HeartBeat : public Component {
  public:
    static constexpr float kScareRise = 0.3f;
    static constexpr float kSettleStep = 0.02f;
    static constexpr float kCalmAbove = 1.05f;

    float pitch = 1;
    bool counderOn = false;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void start() override;
    void update() override;

    void seeGhost();

  private:
    Sequence settleBack();
    // A scare while a step waits must not start a second chain of steps.
    bool settling_ = false;
};

}  // namespace velmora::game
