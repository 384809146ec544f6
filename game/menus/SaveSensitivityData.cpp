/*
 * Marks its object on waking, so loading another scene keeps it.
 */
#include "game/menus/SaveSensitivityData.h"

namespace velmora::game {

void SaveSensitivityData::awake() {
    gameObject().dontDestroyOnLoad();
}

}  // namespace velmora::game
