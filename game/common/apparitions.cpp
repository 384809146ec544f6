/*
 * Freezing and unfreezing are one helper called with opposite flags.
 */
#include "game/common/apparitions.h"

#include "game/common/names.h"
#include "game/player/FPSControllerNEW.h"

namespace velmora::game {

namespace {
void setPlayerFree(const Ref<GameObject>& stopMovement, const Ref<GameObject>& touchArea,
                   bool free) {
    // Only the controller component is switched here, while the whole touchArea object goes
    // inactive. No count is kept, so one unfreezePlayer undoes several freezes.
    stopMovement->get<FPSControllerNEW>().setEnabled(free);
    touchArea->setActive(free);
}
}  // namespace

bool isPlayer(const Collider& other) {
    return other.gameObject().compareTag(tags::kPlayer);
}

void freezePlayer(const Ref<GameObject>& stopMovement, const Ref<GameObject>& touchArea) {
    setPlayerFree(stopMovement, touchArea, false);
}

void unfreezePlayer(const Ref<GameObject>& stopMovement, const Ref<GameObject>& touchArea) {
    setPlayerFree(stopMovement, touchArea, true);
}

}  // namespace velmora::game
