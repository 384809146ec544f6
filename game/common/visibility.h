#pragma once
// Dialogs and menus show and hide groups of controls by activating their objects.

#include "engine/engine.h"

namespace velmora::game {

inline void show(const Ref<GameObject>& object) {
    object->setActive(true);
}
inline void hide(const Ref<GameObject>& object) {
    object->setActive(false);
}

}  // namespace velmora::game
