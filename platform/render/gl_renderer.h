#pragma once
// The OpenGL renderer (3.3 core on the desktop, and only what ES 3.0 also has): the scene
// is drawn into a picture at the render scale, which the post pass carries into the
// frame at the screen's size, or straight into the frame when the post pass has nothing
// to do; the interface goes over it. A window's frame is drawn straight into its own
// buffer; a screenshot's into an offscreen one, read back.

#include <memory>
#include <vector>

#include "engine/render.h"
#include "engine/ui.h"
#include "platform/render/frame_timing.h"
#include "platform/render/post_pass.h"
#include "platform/render/render_stats.h"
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
    // Whether Auto's frames are timed by the card's timer queries rather than waited for.
    bool timesOnTheCard() const { return timing_.onTheCard(); }
    // Whether a lit draw crossing the edge of a lamp's reach on the screen is split there
    // (it is unless told otherwise), for the bench to price the split.
    void splitAtLampReach(bool split) { scene_.splitAtLampReach(split); }
    // What the last frame drew.
    const RenderStats& stats() const { return stats_; }

  private:
    enum class Destination { Offscreen, Window };
    void drawInto(Destination destination);
    // The scene into `frame`, through a picture of its own and the post pass when the
    // render scale, the hurt blur or the brightness asks for one, or when the frame cannot
    // take the scene's depth.
    void drawScene(const DrawTarget& frame, bool frameHasDepth);

    // Declared first so that the context outlives every object made in it.
    std::shared_ptr<RenderSurface> surface_;
    bool windowHasDepth_;
    FrameTiming timing_;
    GlTextureCache textures_;
    ScenePass scene_;
    PostPass post_;
    UiPass ui_;
    RenderTarget scenePicture_;
    RenderTarget frame_;
    std::vector<UiQuad> quads_;
    RenderStats stats_;
};

}  // namespace velmora
