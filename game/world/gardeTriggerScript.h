#pragma once
// The inside of a wardrobe: the player hides here and gets the shut/open button.

#include "engine/scene.h"

namespace velmora::game {

class gardeTriggerScript : public Component {
  public:
    Ref<GameObject> closeGardeDoors;
    Ref<GameObject> monster;
    Ref<GameObject> triggerHolder;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace velmora::game
