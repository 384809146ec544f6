#include "game/world/MapButton.h"

namespace velmora::game {

void MapButton::fields(Fields& f) {
    f("Map", Map);
    f("closeMapButton", closeMapButton);
    f("optionButton", optionButton);
    f("mapButton", mapButton);
    f("btn1", btn1);
}

void MapButton::methods(Methods& m) {
    m("press", [this] { press(); });
}

void MapButton::start() {
    btn1->onClick().addListener(*this, [this] { press(); });
}

// The house holds still while the player reads the map; its close button lets it go on.
void MapButton::press() {
    Map->setActive(true);
    closeMapButton->setActive(true);
    optionButton->setActive(false);
    mapButton->setActive(false);
    time().setTimeScale(0);
}

}  // namespace velmora::game
