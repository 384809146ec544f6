#include "game/world/OpenLocker.h"

#include "engine/animation.h"
#include "engine/physics.h"
#include "game/common/sound_play.h"
#include "game/common/taps.h"

namespace velmora::game {

void OpenLocker::fields(Fields& f) {
    f("Cabinetljud", Cabinetljud);
}

// Neither the player's death nor the cabinet's tag stops it: a cabinet opens again.
void OpenLocker::update() {
    forEachTap(*this, kReach, layers::kDefaultRaycast, [this](GameObject& hit) {
        if (!hit.compareTag("cabinet")) return;
        playAtPoint(*this, Cabinetljud);
        hit.get<Animation>().play("OpenDoorV");
    });
}

}  // namespace velmora::game
