#pragma once
// The ad-mediation client the game talks to.

#include "engine/engine.h"

namespace velmora {

class Ads : public Service {
public:
    // Between frames: hand the advert client's events to their handlers.
    virtual void deliverEvents() {}
};

}  // namespace velmora
