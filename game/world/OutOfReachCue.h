#pragma once
// A tap on a door, drawer, cabinet or item that lies just beyond its reach does nothing,
// and a new player cannot tell why. This answers it with a soft sound and a ring that
// fades where the finger fell; the taps themselves are left to their own components.

#include <optional>
#include <string_view>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class OutOfReachCue : public Component {
  public:
    // Beyond this nothing reads as "almost": a tap across a room is not a miss.
    static constexpr float kCueReach = 8;
    static constexpr float kMarkerSeconds = 0.8f;

    Ref<UiRect> marker;  // a graphic moved to the tap and faded out
    Asset<AudioClip> cueSound;

    void fields(Fields& f) override;
    void update() override;

    // The reach of the component that acts on a tappable of this tag; none for others.
    static std::optional<float> reachOf(std::string_view tag);

  private:
    void cue(Vec2 screenPoint);
};

}  // namespace velmora::game
