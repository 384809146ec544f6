#pragma once
// The end of the crawl: her face fills the view while the player stands frozen, the
// screen goes black for a moment, and she is loose in the house.

#include "engine/audio.h"

namespace velmora::game {

class VelmoraCrawlAttackEnd : public Component {
  public:
    Ref<GameObject> velmoraCrawlAttack;
    Ref<GameObject> blackScreen;
    Ref<GameObject> velmoraCrawlFace;
    Ref<GameObject> velmora;
    Ref<GameObject> stopMovement;
    Ref<GameObject> touchArea;
    Asset<AudioClip> crawlSound;

    void fields(Fields& f) override;
    void methods(Methods& m) override;

    void crawlEnd();

  private:
    Sequence endCrawl();
};

}  // namespace velmora::game
