#include "platform/render/gl_texture.h"

#include <vector>

#include "platform/render/mipmaps.h"

namespace velmora {

namespace {

void fill(GLuint texture, GLint format, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const std::vector<MipLevel> levels =
        smallerLevels(width, height, rgba, format == GL_SRGB8_ALPHA8);
    for (size_t i = 0; i < levels.size(); ++i) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), format, levels[i].width,
                     levels[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
    }
    // The nearest level only: a software renderer pays for blending two levels with a
    // second filtered fetch, and levels averaged in linear light hardly show their seams.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void upload(const Texture& picture, GlTexture& into, GLint format) {
    if (!into) into = generateGl<GlTexture>(glGenTextures);
    const bool complete = picture.width > 0 && picture.height > 0 &&
                          picture.rgba.size() == static_cast<size_t>(picture.width) *
                                                     static_cast<size_t>(picture.height) * 4;
    const std::uint8_t magenta[4] = {255, 0, 255, 255};  // a picture that does not add up
    if (complete) {
        fill(into.get(), format, picture.width, picture.height, picture.rgba.data());
    } else {
        fill(into.get(), format, 1, 1, magenta);
    }
}

}  // namespace

GlTextureCache::GlTextureCache() : white_(generateGl<GlTexture>(glGenTextures)) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    fill(white_.get(), GL_RGBA8, 1, 1, pixel);
}

void GlTextureCache::bind(const std::shared_ptr<const Texture>& picture, int unit,
                          TexelMeaning meaning) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!picture) {
        glBindTexture(GL_TEXTURE_2D, white_.get());
        return;
    }
    Uploaded& uploaded = cache_.get(picture, [](const Texture& p) {
        return Uploaded{{}, {}, p.revision};
    });
    if (uploaded.revision != picture->revision) uploaded = {{}, {}, picture->revision};
    const bool colour = meaning == TexelMeaning::Colour;
    GlTexture& texture = colour ? uploaded.decodedFromSrgb : uploaded.asStored;
    if (!texture) upload(*picture, texture, colour ? GL_SRGB8_ALPHA8 : GL_RGBA8);
    glBindTexture(GL_TEXTURE_2D, texture.get());
}

}  // namespace velmora
