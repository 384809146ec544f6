#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <cmath>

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
    stats_ = {};
    const int width = std::max(surface_->pixelWidth(), 1);
    const int height = std::max(surface_->pixelHeight(), 1);
    const auto scaled = [this](int size) {
        return std::max(static_cast<int>(std::lround(static_cast<float>(size) * renderScale())), 1);
    };
    scenePicture_.bind(scaled(width), scaled(height));
    scene_.draw(engine_.scene(), *this, textures_, scenePicture_, stats_);
    frame_.bind(width, height);
    post_.draw(scenePicture_, width, height, *this, engine_.time().frameCount(), stats_);
    quads_.clear();
    if (engine_.hasUi()) engine_.ui().collectDrawList(quads_);
    ui_.draw(quads_, frame_.width(), frame_.height(), textures_);
    scene_.dropUnused();
    textures_.dropUnused();
}

void GlRenderer::renderFrame() {
    if (!surface_->visible()) return;
    draw();
    frame_.blitToWindow(surface_->pixelWidth(), surface_->pixelHeight());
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
