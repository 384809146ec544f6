#pragma once
// Feeds the window's events into the engine each frame: the mouse as finger 0,
// touches as further fingers, keys as key codes, the close button as quitting.

#include "engine/engine.h"

namespace velmora {

// SDL's key symbol as the engine's key code, or -1 for a key the game has no code for.
int keyCodeFromSdl(int symbol);

}  // namespace velmora
