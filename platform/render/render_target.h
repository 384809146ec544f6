#pragma once
// A picture a frame is drawn into: colour (a texture, so a later pass can read it) and
// depth. Drawing here rather than into the window keeps screenshots the same with and
// without one.

#include <functional>

#include "engine/render.h"
#include "platform/render/gl_objects.h"

namespace velmora {

// Where a pass draws: a picture of a known size, one of ours or the window's own buffer,
// which `bind` binds for drawing.
struct DrawTarget {
    int width;
    int height;
    std::function<void()> bind;
};

class RenderTarget {
  public:
    // Makes or remakes the buffers when the size changed, and binds them for drawing.
    void bind(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Binds the colour for sampling, filtered linearly and clamped at the edges.
    void bindColour(int unit) const;
    // Copies the colour into the frame buffer bound for drawing, of the same size.
    void copyColourToDrawTarget() const;
    // The picture as it looks, rows from the top, fully opaque.
    Texture read() const;

  private:
    GlFramebuffer framebuffer_;
    GlTexture colour_;
    GlRenderbuffer depth_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace velmora
