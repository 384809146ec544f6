#include "platform/web/browser_keys.h"

#include <cctype>
#include <map>
#include <string>

#include "engine/input.h"

namespace velmora {

int keyCodeFromBrowserKey(std::string_view key, KeyLocation location) {
    static const std::map<std::string, int, std::less<>> kNamed = {
        {"Escape", keycode::kEscape},
        {"Enter", keycode::kReturn},
        {" ", keycode::kSpace},
        {"Backspace", keycode::kBackspace},
        {"ArrowUp", keycode::kUp},
        {"ArrowDown", keycode::kDown},
        {"ArrowLeft", keycode::kLeft},
        {"ArrowRight", keycode::kRight},
        // Some phones' browsers name their back button so when a page may have it.
        {"GoBack", keycode::kEscape},
        {"BrowserBack", keycode::kEscape},
    };
    if (key == "Shift") {
        return location == KeyLocation::Right ? keycode::kRightShift : keycode::kLeftShift;
    }
    if (auto found = kNamed.find(key); found != kNamed.end()) return found->second;
    // A printable key gives its character; Shift+W is still the W key.
    if (key.size() == 1 && std::isprint(static_cast<unsigned char>(key[0]))) {
        return std::tolower(static_cast<unsigned char>(key[0]));
    }
    return -1;
}

}  // namespace velmora
