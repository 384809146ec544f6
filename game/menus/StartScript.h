#pragma once
// A scene that carries this starts running and audible, whatever the scene before
// left behind (a pause dialog or an advert stops time and sound).

#include "engine/engine.h"

namespace velmora::game {

class StartScript : public Component {
  public:
    void start() override;
};

}  // namespace velmora::game
