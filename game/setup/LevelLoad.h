#pragma once

#include "engine/scene.h"

namespace velmora::game {

// Coming back to the first scene undoes what a paused dialog or an advert left behind.
class LevelLoad : public Component {
  public:
    void onSceneLoaded(Scene& loaded) override;
};

}  // namespace velmora::game
