#pragma once
// The closing congratulation when the end figure reaches this volume.

#include "engine/scene.h"

namespace velmora::game {

class ChangeScene : public Component {
  public:
    Ref<GameObject> congratText;
    Ref<GameObject> stopMovement;  // set in scenes; the congratulation leaves movement alone
    Ref<GameObject> stopGirl;
    Ref<GameObject> touchArea;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
