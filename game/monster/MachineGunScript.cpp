/*
 * Starts and stops the audio source that ownSource finds, either by direct call or through the
 * names registered in methods().
 */
#include "game/monster/MachineGunScript.h"

#include "game/common/sound_play.h"

namespace velmora::game {

void MachineGunScript::methods(Methods& m) {
    m("shootSound", [this] { shootSound(); });
    m("StopshootSound", [this] { StopshootSound(); });
}

void MachineGunScript::shootSound() {
    ownSource(*this).play();
}

void MachineGunScript::StopshootSound() {
    ownSource(*this).stop();
}

}  // namespace velmora::game
