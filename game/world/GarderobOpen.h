#pragma once
// A two-leaf wardrobe whose leaves stop being tappable once its clip has played.

#include "engine/scene.h"

namespace velmora::game {

class GarderobOpen : public Component {
  public:
    bool doorVopen = false;
    bool doorHopen = false;
    Ref<GameObject> doorV;
    Ref<GameObject> doorH;

    void fields(Fields& f) override;
    void update() override;
};

}  // namespace velmora::game
