#pragma once
// What the renderer draws on: a window with a current OpenGL 3.3 context, shown or
// hidden (offscreen runs still need a context to draw into their picture).

namespace velmora {

class RenderSurface {
  public:
    virtual ~RenderSurface() = default;
    // Size of the drawable area in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Whether frames are shown (a window) or only kept for pictures (offscreen).
    virtual bool visible() const = 0;
    virtual void swapBuffers() = 0;
    // Several engines (tests) may each have a context; drawing needs its own current.
    virtual void makeCurrent() = 0;
};

}  // namespace velmora
