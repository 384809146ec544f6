#pragma once
// The crawling man takes the place of the ghost girl's stop volume.

#include "engine/scene.h"

namespace velmora::game {

class TriggerCrawlMan : public Component {
  public:
    Ref<GameObject> crawlMan;
    Ref<GameObject> stopVelmora;

    void fields(Fields& f) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace velmora::game
