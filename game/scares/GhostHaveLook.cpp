#include "game/scares/GhostHaveLook.h"

#include "engine/animation.h"

namespace velmora::game {

void GhostHaveLook::fields(Fields& f) {
    f("ghostlooked", ghostlooked);
    f("ghost", ghost);
    f("Player", Player);
    f("closerPlayer", closerPlayer);
    f("obj", obj);
}

void GhostHaveLook::update() {
    if (ghostlooked || !gameObject().get<Animation>().isPlaying("Ghostlook")) return;
    ghostlooked = true;
    // No tag at all: nothing in the game compares against an empty one.
    gameObject().setTag("");
    obj->transform().lookAt(Player->position());
    obj->transform().setPosition(closerPlayer->position());
    startSequence(hideGhost());
}

Sequence GhostHaveLook::hideGhost() {
    co_await wait(kHideAfter);
    ghost->setActive(false);
}

}  // namespace velmora::game
