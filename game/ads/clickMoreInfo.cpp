/*
 * Looks the address up in the settings on each click and opens it.
 */
#include "game/ads/clickMoreInfo.h"

#include "engine/app.h"
#include "engine/settings.h"

namespace velmora::game {

void clickMoreInfo::click() {
    app().openURL(engine().settings().text("links.web"));
}

}  // namespace velmora::game
