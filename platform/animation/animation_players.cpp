#include "platform/animation/animation_players.h"

namespace velmora {

void AnimationPlayers::advance(float dt) {
    std::erase_if(players_, [](const Ref<Animation>& p) { return !p; });
    // Events may enroll new players; those start next frame.
    const size_t count = players_.size();
    for (size_t i = 0; i < count; ++i) {
        Animation* player = players_[i].get();
        if (player && player->isActiveAndEnabled()) {
            player->engine().dispatch(*player, "animation", [&] { player->advance(dt); });
        }
    }
}

}  // namespace velmora
