#pragma once
// A released spider is gone a few seconds later, however often it is released.

#include "engine/scene.h"

namespace velmora::game {

class DestroySpider : public Component {
  public:
    static constexpr float kDyingSeconds = 3;

    bool ready = false;

    void fields(Fields& f) override;
    void update() override;

    // Releases the spider: it goes kDyingSeconds after the first release.
    void destroy();
    using Component::destroy;

  private:
    Sequence dying();
    bool dyingStarted_ = false;
};

}  // namespace velmora::game
