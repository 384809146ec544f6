/*
 * Offers destroyGate by name through methods(), removing the object that carries this component.
 */
#include "game/world/DestroyGate.h"

namespace velmora::game {

void DestroyGate::methods(Methods& m) {
    m("destroyGate", [this] { destroyGate(); });
}

void DestroyGate::destroyGate() {
    destroy(gameObject());
}

}  // namespace velmora::game
