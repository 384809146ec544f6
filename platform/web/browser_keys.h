#pragma once
// The browser's names of keys (KeyboardEvent.key) as the engine's key codes.

#include <string_view>

namespace velmora {

// Where a key sits, as KeyboardEvent.location tells it.
enum class KeyLocation { Standard = 0, Left = 1, Right = 2, Numpad = 3 };

// -1 for a key the game has no code for.
int keyCodeFromBrowserKey(std::string_view key, KeyLocation location);

}  // namespace velmora
