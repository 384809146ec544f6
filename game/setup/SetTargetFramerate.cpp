/*
 * Reads the display's refresh rate once, at start, as the target rate.
 */
#include "game/setup/SetTargetFramerate.h"

#include "engine/app.h"

namespace velmora::game {

void SetTargetFramerate::start() {
    time().setTargetFrameRate(app().refreshRate());
    app().setVSyncCount(0);
}

}  // namespace velmora::game
