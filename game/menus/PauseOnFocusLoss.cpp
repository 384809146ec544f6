/*
 * Opens the quit dialog when the game goes to the background.
 */
#include "game/menus/PauseOnFocusLoss.h"

#include "game/menus/ComfortSettings.h"
#include "game/menus/PressBackButton.h"

namespace velmora::game {

void PauseOnFocusLoss::onApplicationPause(bool paused) {
    // Coming back resumes nothing, and a time scale of 0 means the game is already stopped.
    if (!paused || time().timeScale() == 0) return;
    if (!ComfortSettings::load(prefs()).pauseOnFocusLoss) return;
    gameObject().get<PressBackButton>().openQuitMenu();
}

}  // namespace velmora::game
