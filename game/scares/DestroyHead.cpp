/*
 * Begins a sequence at start that waits 4 seconds and then destroys the object held in head.
 */
#include "game/scares/DestroyHead.h"

namespace velmora::game {

void DestroyHead::fields(Fields& f) {
    f("head", head);
}

void DestroyHead::start() {
    startSequence(removeHead());
}

Sequence DestroyHead::removeHead() {
    co_await wait(4.0f);
    destroy(*head);
}

}  // namespace velmora::game
