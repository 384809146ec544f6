#pragma once
// A figure that starts its clip as soon as it is shown.

#include <string>
#include <utility>

#include "engine/scene.h"

namespace velmora::game {

class OwnClipOnStart : public Component {
  public:
    explicit OwnClipOnStart(std::string clip) : clip_(std::move(clip)) {}

    void start() override;

  private:
    std::string clip_;
};

}  // namespace velmora::game
