#pragma once
// On-screen interface: canvases, images, texts, buttons, sliders.

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora {

// One textured rectangle of the interface, in screen pixels (origin bottom left).
struct UiQuad {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 uvMin{0, 0};  // texture coordinates, (0, 0) at the texture's top left
    Vec2 uvMax{1, 1};
    Color color;
    std::shared_ptr<const Texture> texture;  // none: a plain coloured rectangle
};

class Ui : public Service {
public:
    // Routes this frame's pointer events to interface elements.
    virtual void processInput() {}
    // Advances cross-fades.
    virtual void update(float dt, float unscaledDt) { (void)dt, (void)unscaledDt; }
    // What the renderer draws over the scene this frame, back to front.
    virtual void collectDrawList(std::vector<UiQuad>& out) const { (void)out; }
};

}  // namespace velmora
