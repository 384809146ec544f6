#pragma once
// Touches, keys and axes.

#include "engine/engine.h"

namespace velmora {

class Input : public Service {
public:
    // Start of a frame: gather touches, keys and axes.
    virtual void beginFrame(float unscaledDt) { (void)unscaledDt; }
};

}  // namespace velmora
