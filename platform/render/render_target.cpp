/*
 * Owns a frame buffer with a colour texture and a depth buffer, made on the first bind and remade
 * when the size asked for differs. After drawing, the colour can be sampled by a later pass,
 * copied to another frame buffer or read back into memory. Those three use the size and buffers of
 * the last bind, so a bind must come first.
 */
#include "platform/render/render_target.h"

#include <stdexcept>

namespace velmora {

namespace {

// Float depth: a software renderer tests and stores it with less work than a packed depth
// and stencil (nothing draws with a stencil), and it is at least as fine at every distance.
GlRenderbuffer depthStorage(int width, int height) {
    GlRenderbuffer buffer = generateGl<GlRenderbuffer>(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
    return buffer;
}

GlTexture colourStorage(int width, int height) {
    GlTexture texture = generateGl<GlTexture>(glGenTextures);
    // Takes the place of whatever texture was bound to the active unit, so callers bind the
    // textures they sample after this.
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // OpenGL's default minifying filter expects mipmaps; with this single level the texture would
    // be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blur taps that fall outside the picture repeat its border instead of wrapping round to the
    // opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// Nothing is cleared here: new buffers start with undefined contents and kept ones still hold the
// last drawing.
void RenderTarget::bind(int width, int height) {
    if (!framebuffer_ || width != width_ || height != height_) {
        framebuffer_ = generateGl<GlFramebuffer>(glGenFramebuffers);
        colour_ = colourStorage(width, height);
        depth_ = depthStorage(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.get(),
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.get());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the frame buffer cannot be made");
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    // Set on each bind, since the viewport is not part of the frame buffer and another target may
    // have changed it.
    glViewport(0, 0, width_, height_);
}

void RenderTarget::bindColour(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, colour_.get());
}

void RenderTarget::copyColourToDrawTarget() const {
    // Only the reading side is bound, which leaves the caller's frame buffer in place as the
    // destination.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Texture RenderTarget::read() const {
    Texture picture;
    picture.width = width_;
    picture.height = height_;
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    // Rows must come without padding to match `row`. An alignment of 8, for one, would stretch the
    // 12 bytes of a row three pixels wide to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    // OpenGL hands over the bottom row first, so the rows are turned over: of three, row 0 of the
    // picture comes from row 2.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height_ - 1 - y)), row,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    // Alpha is the fourth byte of each pixel, and whatever the drawing left in it is overwritten.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace velmora
