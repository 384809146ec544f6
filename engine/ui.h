#pragma once
// On-screen interface: canvases, images, texts, buttons, sliders.

#include "engine/engine.h"

namespace velmora {

class Ui : public Service {
public:
    // Routes this frame's pointer events to interface elements.
    virtual void processInput() {}
    // Advances cross-fades.
    virtual void update(float dt, float unscaledDt) { (void)dt, (void)unscaledDt; }
};

}  // namespace velmora
