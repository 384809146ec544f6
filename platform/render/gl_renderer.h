#pragma once
// The OpenGL 3.3 renderer: every frame goes into an offscreen target at the screen's
// size, which a window then shows and a screenshot reads back.

#include <memory>
#include <vector>

#include "engine/render.h"
#include "engine/ui.h"
#include "platform/render/render_surface.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_pass.h"
#include "platform/render/ui_pass.h"

namespace velmora {

class GlRenderer : public Renderer {
  public:
    // The surface's context must be current; throws std::runtime_error when the
    // shaders or buffers cannot be made.
    GlRenderer(Engine& engine, std::shared_ptr<RenderSurface> surface);
    ~GlRenderer() override;

    // Draws and shows the frame in a window; offscreen runs draw only when asked to.
    void renderFrame() override;
    bool capture(Texture& out) override;
    // Draws the frame into the offscreen target without showing it.
    void draw();
    // Waits until the graphics card has done all the drawing asked of it (for timing).
    void finish();

  private:
    // Declared first so that the context outlives every object made in it.
    std::shared_ptr<RenderSurface> surface_;
    GlTextureCache textures_;
    ScenePass scene_;
    UiPass ui_;
    RenderTarget target_;
    std::vector<UiQuad> quads_;
};

}  // namespace velmora
