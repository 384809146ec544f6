#pragma once
// Which addresses the game hands to a browser.

#include <string>

namespace velmora {

// Only these are handed to the browser: http:// or https:// followed by an address
// without spaces or control characters.
bool isWebAddress(const std::string& address);

}  // namespace velmora
