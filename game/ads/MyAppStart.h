#pragma once
// Starts the advert client each time its scene loads, and tells it when the
// application is paused or resumed.

#include <string>

#include "engine/engine.h"

namespace velmora::game {

class MyAppStart : public Component {
  public:
    // The client's application key: a build setting, taken from the build's settings
    // once, when the class is first used. Never logged.
    inline static std::string appKey;

    void start() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace velmora::game
