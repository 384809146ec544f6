#pragma once
// The heart rate on screen, never below 75.

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class HeartBeatnumber : public Component {
  public:
    static constexpr float kRestingRate = 75;

    Ref<Text> heartBeatText;
    float heartBeat = kRestingRate;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
