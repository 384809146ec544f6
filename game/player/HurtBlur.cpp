#include "game/player/HurtBlur.h"

#include <algorithm>

#include "engine/render.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealthOwn.h"

namespace velmora::game {

namespace {

// Either health model of the levels, whichever the player uses (the attic's player
// carries both, one of them switched off).
float healthOf(const GameObject& player, float none) {
    const auto* health = player.find<PlayerHealth>();
    if (health && health->enabled()) return health->health;
    const auto* own = player.find<PlayerHealthOwn>();
    if (own && own->enabled()) return own->health;
    return none;
}

}  // namespace

void HurtBlur::fields(Fields& f) {
    f("clearAbove", clearAbove);
}

void HurtBlur::update() {
    if (!engine().hasRenderer() || clearAbove <= 0) return;
    const float health = healthOf(gameObject(), clearAbove);
    render().setHurtBlur(1 - std::clamp(health / clearAbove, 0.0f, 1.0f));
}

void HurtBlur::onDisable() {
    if (engine().hasRenderer()) render().setHurtBlur(0);
}

}  // namespace velmora::game
