/*
 * Uploads pictures as mipmapped, repeating textures and binds them to texture units. A bind looks
 * the picture up in the cache, throws away copies of an older revision, and uploads only the copy
 * its meaning asks for. One picture can therefore have two textures, one converted as colours and
 * one as stored.
 */
#include "platform/render/gl_texture.h"

#include <algorithm>
#include <vector>

#include "platform/render/mipmaps.h"

namespace velmora {

namespace {

// `rgba` as the card keeps it: colours already through `colourForTheCard`.
void fill(GLuint texture, TexelMeaning meaning, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const std::vector<MipLevel> levels =
        smallerLevels(width, height, rgba, meaning == TexelMeaning::Colour);
    for (size_t i = 0; i < levels.size(); ++i) {
        // Level 0 is the picture itself, so the first smaller one goes to level 1. The minifying
        // filter reads mipmaps, and the texture is complete only if they go down to 1 by 1.
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width,
                     levels[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
    }
    // The nearest level only: a software renderer pays for blending two levels with a
    // second filtered fetch, and levels averaged in linear light hardly show their seams.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void upload(const Texture& picture, GlTexture& into, TexelMeaning meaning) {
    if (!into) into = generateGl<GlTexture>(glGenTextures);
    // Negative sizes count as zero, and the product is taken in size_t so that large sides do not
    // overflow an int. A 2 by 2 picture must bring 4 * 4 = 16 bytes.
    const size_t texels = static_cast<size_t>(std::max(picture.width, 0)) *
                          static_cast<size_t>(std::max(picture.height, 0));
    if (texels == 0 || picture.rgba.size() != texels * 4) {
        // A picture that does not add up; its bytes mean the same kept either way.
        const std::uint8_t magenta[4] = {255, 0, 255, 255};
        fill(into.get(), meaning, 1, 1, magenta);
    } else if (meaning == TexelMeaning::Colour) {
        const std::vector<std::uint8_t> kept = colourForTheCard(picture.rgba.data(), texels);
        fill(into.get(), meaning, picture.width, picture.height, kept.data());
    } else {
        fill(into.get(), meaning, picture.width, picture.height, picture.rgba.data());
    }
}

}  // namespace

GlTextureCache::GlTextureCache() : white_(generateGl<GlTexture>(glGenTextures)) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    // One white texture serves both meanings, as the square root of 1 is 1.
    fill(white_.get(), TexelMeaning::Data, 1, 1, pixel);
}

void GlTextureCache::bind(const std::shared_ptr<const Texture>& picture, int unit,
                          TexelMeaning meaning) {
    // Chosen first, because an upload binds its texture to the active unit as well.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (!picture) {
        glBindTexture(GL_TEXTURE_2D, white_.get());
        return;
    }
    // Makes an entry with no textures yet; they are uploaded below, once the meaning is known.
    Uploaded& uploaded = cache_.get(picture, [](const Texture& p) {
        return Uploaded{{}, {}, p.revision};
    });
    // Assigning a fresh entry deletes both old textures. The one not asked for now is made again
    // when a bind next wants it.
    if (uploaded.revision != picture->revision) uploaded = {{}, {}, picture->revision};
    const bool colour = meaning == TexelMeaning::Colour;
    GlTexture& texture = colour ? uploaded.colour : uploaded.asStored;
    if (!texture) upload(*picture, texture, meaning);
    glBindTexture(GL_TEXTURE_2D, texture.get());
}

}  // namespace velmora
