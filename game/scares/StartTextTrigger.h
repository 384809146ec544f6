#pragma once
// A hint shows while the player stands in the volume.

#include "engine/scene.h"

namespace velmora::game {

class StartTextTrigger : public Component {
  public:
    Ref<GameObject> startText;
    Ref<GameObject> touchCabinetText;
    bool texter = true;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

  private:
    GameObject& chosenText() const;
};

}  // namespace velmora::game
