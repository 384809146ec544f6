#pragma once
// The ghost girl crawls at the player. If he reaches her volume in time she gets him;
// otherwise she gives up after seven seconds.

#include "engine/physics.h"

namespace velmora::game {

class TriggerCrawlVelmora : public Component {
  public:
    static constexpr float kCrawlSpeed = 1.3f;
    static constexpr float kCrawlSeconds = 7;

    Ref<GameObject> stopVelmora;
    Ref<GameObject> EndCrawl;
    Ref<GameObject> crawlAnimation;

    void fields(Fields& f) override;
    void start() override;
    void onTriggerEnter(Collider& other) override;

  private:
    Sequence crawl();
};

}  // namespace velmora::game
