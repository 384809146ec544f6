#pragma once
// The game's own interface (counters, hints, the map and options buttons, the health
// bar) stays out of the way of whatever covers the game: a dialog, the map, GAME OVER,
// an ending. Each part of it is a group hidden while any cover shows, so the components
// that show and hide its objects keep their say over them.

#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

namespace velmora::game {

class HudUnderOverlays : public Component {
  public:
    // A cover shows while it is active and, where it is drawn itself, at least half
    // opaque: GAME OVER and the black screens fade in and out on an active object.
    static constexpr float kCoveringAlpha = 0.5f;

    std::vector<Ref<GameObject>> overlays;
    std::vector<Ref<UiGroup>> hud;

    void fields(Fields& f) override;
    void lateUpdate() override;

    bool covered() const;
    static bool shows(const GameObject& overlay);
};

}  // namespace velmora::game
