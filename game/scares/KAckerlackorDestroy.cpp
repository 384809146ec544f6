/*
 * From start(), waits 3 seconds, then destroys the four cockroach objects and its own.
 */
#include "game/scares/KAckerlackorDestroy.h"

namespace velmora::game {

void KAckerlackorDestroy::fields(Fields& f) {
    f("Kackerlacka1", Kackerlacka1);
    f("Kackerlacka2", Kackerlacka2);
    f("Kackerlacka3", Kackerlacka3);
    f("Kackerlacka4", Kackerlacka4);
}

void KAckerlackorDestroy::start() {
    startSequence(removeAll());
}

Sequence KAckerlackorDestroy::removeAll() {
    co_await wait(kRemoveAfter);
    destroy(*Kackerlacka1);
    destroy(*Kackerlacka2);
    destroy(*Kackerlacka3);
    destroy(*Kackerlacka4);
    // Its own object goes last, once the four references it holds have been used.
    destroy(gameObject());
}

}  // namespace velmora::game
