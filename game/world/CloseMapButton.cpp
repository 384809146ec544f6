#include "game/world/CloseMapButton.h"

namespace velmora::game {

void CloseMapButton::fields(Fields& f) {
    f("Map", Map);
    f("closeMapButton", closeMapButton);
    f("optionButton", optionButton);
    f("mapButton", mapButton);
    f("btn1", btn1);
}

void CloseMapButton::methods(Methods& m) {
    m("press", [this] { press(); });
}

void CloseMapButton::start() {
    btn1->onClick().addListener(*this, [this] { press(); });
}

// Normal speed comes back even if the map was opened without pausing.
void CloseMapButton::press() {
    Map->setActive(false);
    closeMapButton->setActive(false);
    optionButton->setActive(true);
    mapButton->setActive(true);
    time().setTimeScale(1);
}

}  // namespace velmora::game
