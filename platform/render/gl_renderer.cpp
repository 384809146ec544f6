#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/backend_access.h"
#include "platform/render/gl_card_timer.h"

namespace velmora {

namespace {
// The members made after the surface need its context current as they are made.
std::shared_ptr<RenderSurface> madeCurrent(std::shared_ptr<RenderSurface> surface) {
    surface->makeCurrent();
    return surface;
}

// Whether the window's own buffer can take the scene: a browser's canvas may come without
// depth.
bool defaultFramebufferHasDepth() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind == GL_NONE) return false;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 24;
}

// An untextured opaque quad over every pixel: a texture may have holes, so only a plain
// rectangle counts.
bool hidesFrame(const UiQuad& q, int width, int height) {
    return !q.texture && q.color.a >= 1 && q.min.x <= 0 && q.min.y <= 0 &&
           q.max.x >= static_cast<float>(width) && q.max.y >= static_cast<float>(height);
}
}  // namespace

GlRenderer::GlRenderer(Engine& engine, std::shared_ptr<RenderSurface> surface)
    : Renderer(engine),
      surface_(madeCurrent(std::move(surface))),
      windowHasDepth_(defaultFramebufferHasDepth()),
      timing_(timesWholeFrames() ? makeGlCardTimer() : nullptr, [] { glFinish(); }) {
    engine.log().debug("Auto render scale times the frames ",
                       timing_.onTheCard() ? "on the graphics card (timer queries)"
                                           : "by waiting for the graphics card to finish");
}

// The members' graphics objects are deleted after this body, in this context.
GlRenderer::~GlRenderer() {
    surface_->makeCurrent();
}

void GlRenderer::draw() {
    drawInto(Destination::Offscreen);
}

void GlRenderer::drawInto(Destination destination) {
    surface_->makeCurrent();
    stats_ = {};
    const int width = std::max(surface_->pixelWidth(), 1);
    const int height = std::max(surface_->pixelHeight(), 1);
    quads_.clear();
    if (engine_.hasUi()) engine_.ui().collectDrawList(quads_);
    // The window's own buffer takes the last passes directly: a copy from the offscreen
    // frame would cost a pass of its own, and its first use half of the first frame.
    const auto bindFrame = [&] {
        if (destination == Destination::Offscreen) return frame_.bind(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    };
    // Behind a solid full-screen panel (the consent screen) nothing of the scene shows,
    // nor does any quad drawn before it: the first frame is then the panel's alone.
    const auto cover = std::find_if(quads_.rbegin(), quads_.rend(),
                                    [&](const UiQuad& q) { return hidesFrame(q, width, height); });
    if (cover == quads_.rend()) {
        drawScene(DrawTarget{width, height, bindFrame},
                  destination == Destination::Offscreen || windowHasDepth_);
    } else {
        bindFrame();
        quads_.erase(quads_.begin(), std::prev(cover.base()));
    }
    ui_.draw(quads_, width, height, textures_);
    scene_.dropUnused();
    textures_.dropUnused();
}

void GlRenderer::drawScene(const DrawTarget& frame, bool frameHasDepth) {
    const auto scaled = [this](int size) {
        return std::max(static_cast<int>(std::lround(static_cast<float>(size) * renderScale())), 1);
    };
    const int width = scaled(frame.width);
    const int height = scaled(frame.height);
    const bool scaledUp = width != frame.width || height != frame.height;
    const std::uint64_t frameCount = engine_.time().frameCount();
    const film_look::Frame film{film_look::grainSeed(frameCount), film_look::liftFor(brightness())};
    // With nothing for the post pass to do but copy, the scene is drawn where the copy would
    // have gone: the copy costs a pass over the whole screen.
    if (frameHasDepth && !PostPass::changes(scaledUp, *this)) {
        scene_.draw(engine_.scene(), *this, textures_, frame, film, stats_);
        return;
    }
    const DrawTarget picture{width, height, [&] { scenePicture_.bind(width, height); }};
    scene_.draw(engine_.scene(), *this, textures_, picture, film, stats_);
    post_.draw(scenePicture_, frame, *this, stats_);
}

void GlRenderer::renderFrame() {
    if (!surface_->visible()) return;
    // Auto's measure ends before the swap, which may wait for the display: a frame that
    // waits there has room to spare. A fixed scale is never timed.
    const bool timed = followsFrameTime();
    surface_->makeCurrent();
    if (timed) timing_.frameStarted(renderScale());
    drawInto(Destination::Window);
    if (timed) {
        for (const FrameWork& work : timing_.frameDrawn()) frameWorked(work, backendKey());
    }
    surface_->swapBuffers();
}

bool GlRenderer::capture(Texture& out) {
    draw();
    out = frame_.read();
    out.name = "screenshot";
    return true;
}

void GlRenderer::finish() {
    surface_->makeCurrent();
    glFinish();
}

}  // namespace velmora
