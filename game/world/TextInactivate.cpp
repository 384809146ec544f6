#include "game/world/TextInactivate.h"

namespace velmora::game {

void TextInactivate::methods(Methods& m) {
    m("timer", [this] { startSequence(timer()); });
}

Sequence TextInactivate::timer() {
    // The caller owns this sequence, so the sign may be gone by the time it hides.
    Ref<GameObject> sign = gameObject();
    co_await wait(kShownSeconds);
    sign->setActive(false);
}

void TextInactivate::show(Component& caller, GameObject& sign) {
    sign.setActive(true);
    caller.startSequence(sign.get<TextInactivate>().timer());
}

}  // namespace velmora::game
