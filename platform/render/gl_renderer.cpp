#include "platform/render/gl_renderer.h"

#include <algorithm>

namespace velmora {

namespace {
// The members made after the surface need its context current as they are made.
std::shared_ptr<RenderSurface> madeCurrent(std::shared_ptr<RenderSurface> surface) {
    surface->makeCurrent();
    return surface;
}
}  // namespace

GlRenderer::GlRenderer(Engine& engine, std::shared_ptr<RenderSurface> surface)
    : Renderer(engine), surface_(madeCurrent(std::move(surface))) {}

// The members' graphics objects are deleted after this body, in this context.
GlRenderer::~GlRenderer() {
    surface_->makeCurrent();
}

void GlRenderer::draw() {
    surface_->makeCurrent();
    target_.bind(std::max(surface_->pixelWidth(), 1), std::max(surface_->pixelHeight(), 1));
    scene_.draw(engine_.scene(), *this, textures_);
    quads_.clear();
    if (engine_.hasUi()) engine_.ui().collectDrawList(quads_);
    ui_.draw(quads_, target_.width(), target_.height(), textures_);
    scene_.dropUnused();
    textures_.dropUnused();
}

void GlRenderer::renderFrame() {
    if (!surface_->visible()) return;
    draw();
    target_.blitToWindow(surface_->pixelWidth(), surface_->pixelHeight());
    surface_->swapBuffers();
}

bool GlRenderer::capture(Texture& out) {
    draw();
    out = target_.read();
    out.name = "screenshot";
    return true;
}

void GlRenderer::finish() {
    surface_->makeCurrent();
    glFinish();
}

}  // namespace velmora
