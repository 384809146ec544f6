/*
 * Invokes the bound calls in list order on the player's first entry and ignores later ones.
 */
#include "game/scares/CallOnFirstPlayerEntry.h"

#include "game/common/apparitions.h"

namespace velmora::game {

void CallOnFirstPlayerEntry::fields(Fields& f) {
    f("calls", calls);
}

void CallOnFirstPlayerEntry::onTriggerEnter(Collider& other) {
    if (called_ || !isPlayer(other)) return;
    // Set before the calls, so an entry raised while one of them runs is ignored too.
    called_ = true;
    for (const MethodBinding& call : calls) call.invoke();
}

}  // namespace velmora::game
