/*
 * A click opens the address found under the setting links.store.
 */
#include "game/menus/WebLink.h"

#include "engine/app.h"
#include "engine/settings.h"

namespace velmora::game {

void WebLink::click() {
    app().openURL(engine().settings().text("links.store"));
}

}  // namespace velmora::game
