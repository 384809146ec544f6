#include "game/menus/StartScript.h"

#include "engine/audio.h"

namespace velmora::game {

// Undoes a leftover pause of time and sound as the component starts.
void StartScript::start() {
    time().setTimeScale(1);
    audio().setPaused(false);
}

}  // namespace velmora::game
