/*
 * The player's entry plays the creak and destroys the volume, so each volume creaks once; other
 * colliders leave it in place.
 */
#include "game/scares/KnarrIHus.h"

#include "game/common/apparitions.h"
#include "game/common/sound_play.h"

namespace velmora::game {

void KnarrIHus::fields(Fields& f) {
    f("knarrLjud", knarrLjud);
}

void KnarrIHus::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    playAtPoint(*this, knarrLjud);
    destroy(gameObject());
}

}  // namespace velmora::game
