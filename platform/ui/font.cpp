/*
 * Turns text into textured quads, one for each visible glyph, using atlases baked with
 * stb_truetype. layout rounds the wanted size to a baked one, gets that atlas from bakedAt, wraps
 * the decoded text and places the glyphs line by line. bakedAt looks in memory first, then in the
 * cache folder through restore, and bakes only when both fail, storing the result in the form
 * keptForm writes. keptForm and restore must therefore agree on the byte layout.
 */
#include "platform/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

#include "platform/core/content_cache.h"
#include "platform/core/paths.h"

namespace velmora {

namespace {
// Latin-1 covers the game's English and Swedish texts; anything else shows as '?'.
constexpr int kFirstChar = 32;
// 224 codes, 32 to 255; code c has index c - kFirstChar in the glyph table.
constexpr int kCharCount = 256 - kFirstChar;
// Bigger texts scale this atlas up rather than bake ever larger ones.
constexpr int kLargestBakedSize = 128;
// Raised whenever the way atlases are baked or kept changes.
constexpr std::uint32_t kAtlasVersion = 1;
// Every size of the game's screens, for a few versions of the font.
constexpr std::size_t kAtlasesKept = 64;

using Glyphs = std::array<stbtt_bakedchar, kCharCount>;

// What a kept atlas begins with; its glyphs' boxes and the coverage of its square follow.
struct AtlasHead {
    // Copied to and from the cache with memcpy, so the order and types of these members are part
    // of the stored format.
    std::uint32_t side;
    float ascent, descent, lineGap;
};

// An empty cache folder is passed on as it is; appending to it would give the relative path
// "fonts" in the working directory.
ContentCache atlasCache() {
    const std::filesystem::path folder = cacheDir();
    return ContentCache(folder.empty() ? folder : folder / "fonts", ".atlas", kAtlasesKept);
}

// The color channels stay at 255 and the coverage goes into alpha, so the atlas carries only
// shapes and the color comes from the quad.
std::shared_ptr<Texture> atlasTexture(int pixelSize, int side, const unsigned char* coverage) {
    auto atlas = std::make_shared<Texture>();
    atlas->name = "font " + std::to_string(pixelSize) + "px";
    atlas->width = atlas->height = side;
    const size_t texels = static_cast<size_t>(side) * static_cast<size_t>(side);
    atlas->rgba.resize(texels * 4, 255);
    for (size_t i = 0; i < texels; ++i) atlas->rgba[i * 4 + 3] = coverage[i];
    atlas->revision = 1;
    return atlas;
}

std::vector<int> decodeUtf8(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : lead >> 5 == 0x6  ? 2
                           : lead >> 4 == 0xE  ? 3
                           : lead >> 3 == 0x1E ? 4
                                               : 0;
        // A byte that cannot start a sequence, or a sequence cut off by the end of the text, costs
        // one '?' and one byte, so the loop moves on.
        if (length == 0 || i + length > text.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For the bytes C3 A9 the length is 2,
        // the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 233, an e with an acute accent.
        int code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// Begins with one paragraph, so an empty text still gives one, and consecutive newlines keep their
// blank lines. Replacing codes outside the baked range here is what lets later steps index the
// glyph table without a check.
std::vector<std::vector<int>> splitParagraphs(const std::vector<int>& codes) {
    std::vector<std::vector<int>> paragraphs(1);
    for (int c : codes) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else if (c != '\r') {
            paragraphs.back().push_back(c >= kFirstChar && c < kFirstChar + kCharCount ? c : '?');
        }
    }
    return paragraphs;
}
}  // namespace

// One atlas with the glyph boxes and metrics of its pixel size. advance and width expect codes
// that have passed through splitParagraphs.
struct Font::Baked {
    std::shared_ptr<Texture> atlas;
    Glyphs chars{};
    float ascent = 0, descent = 0, lineGap = 0;  // pixels at the baked size

    float advance(int c) const { return chars[c - kFirstChar].xadvance; }
    float width(const std::vector<int>& line, size_t from, size_t to) const {
        float w = 0;
        for (size_t i = from; i < to; ++i) w += advance(line[i]);
        return w;
    }
};

std::unique_ptr<Font> Font::load(const std::string& path, Log& log) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), {}};
    stbtt_fontinfo info;
    if (!file.good() && !file.eof()) data.clear();
    // Emptiness is tested first because the stb_truetype calls read the font's header bytes.
    if (data.empty() ||
        stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        log.warning(path, ": cannot read the interface font; texts are not drawn");
        return nullptr;
    }
    return std::make_unique<Font>(std::move(data));
}

// The font's bytes are hashed once here; bakedAt then mixes the short result into the key of each
// size.
Font::Font(std::vector<unsigned char> data) : data_(std::move(data)) {
    ContentKey key;
    key.add(std::as_bytes(std::span(data_)));
    dataKey_ = key.value();
}
Font::~Font() = default;

Font::Baked& Font::bakedAt(int pixelSize) {
    std::unique_ptr<Baked>& slot = baked_[pixelSize];
    if (slot) return *slot;
    slot = std::make_unique<Baked>();
    ContentKey key;
    key.add(kAtlasVersion);
    key.add(dataKey_);
    key.add(pixelSize);
    const ContentCache cache = atlasCache();
    // restore writes to the slot only after its checks have passed, so a refused entry leaves it
    // blank for bake.
    if (auto kept = cache.find(key.value()); kept && restore(pixelSize, *kept, *slot)) {
        return *slot;
    }
    const std::vector<unsigned char> coverage = bake(pixelSize, *slot);
    cache.store(key.value(), keptForm(*slot, coverage));
    return *slot;
}

std::vector<unsigned char> Font::bake(int pixelSize, Baked& baked) const {
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    baked.ascent = ascent * scale;
    baked.descent = descent * scale;
    baked.lineGap = lineGap * scale;

    // The smallest square atlas that holds every glyph (128 pixels high fit in 2048).
    std::vector<unsigned char> coverage;
    int side = 64;
    int fitted = 0;
    while (fitted <= 0 && side < 4096) {
        // Doubled before each attempt, so the sides tried are 128, 256 and so on up to 4096.
        side *= 2;
        coverage.assign(static_cast<size_t>(side) * side, 0);
        // The result is positive only when all the glyphs fitted; zero or less sends the loop on
        // to the next size with a freshly cleared bitmap.
        fitted =
            stbtt_BakeFontBitmap(data_.data(), 0, static_cast<float>(pixelSize), coverage.data(),
                                 side, side, kFirstChar, kCharCount, baked.chars.data());
    }
    baked.atlas = atlasTexture(pixelSize, side, coverage.data());
    return coverage;
}

std::vector<unsigned char> Font::keptForm(const Baked& baked,
                                          const std::vector<unsigned char>& coverage) {
    const AtlasHead head{static_cast<std::uint32_t>(baked.atlas->width), baked.ascent,
                         baked.descent, baked.lineGap};
    std::vector<unsigned char> kept(sizeof head + sizeof baked.chars + coverage.size());
    std::memcpy(kept.data(), &head, sizeof head);
    std::memcpy(kept.data() + sizeof head, baked.chars.data(), sizeof baked.chars);
    std::memcpy(kept.data() + sizeof head + sizeof baked.chars, coverage.data(), coverage.size());
    return kept;
}

bool Font::restore(int pixelSize, const std::vector<unsigned char>& kept, Baked& into) {
    AtlasHead head{};
    if (kept.size() < sizeof head + sizeof into.chars) return false;
    std::memcpy(&head, kept.data(), sizeof head);
    // Accepts only sides that bake can produce: powers of two from 128 to 4096.
    const bool square = head.side >= 128 && head.side <= 4096 && (head.side & (head.side - 1)) == 0;
    const bool metrics =
        std::isfinite(head.ascent) && std::isfinite(head.descent) && std::isfinite(head.lineGap);
    // The size must match exactly. For a side of 128 that is 16 bytes of head, 224 * 20 = 4480 of
    // glyphs and 16384 of coverage, 20880 in all.
    if (!square || !metrics ||
        kept.size() != sizeof head + sizeof into.chars + std::size_t(head.side) * head.side) {
        return false;
    }
    std::memcpy(into.chars.data(), kept.data() + sizeof head, sizeof into.chars);
    into.ascent = head.ascent;
    into.descent = head.descent;
    into.lineGap = head.lineGap;
    into.atlas = atlasTexture(pixelSize, static_cast<int>(head.side),
                              kept.data() + sizeof head + sizeof into.chars);
    return true;
}

void Font::layout(const ScreenRect& area, const std::string& text, float pixelSize, Color color,
                  TextAnchor alignment, std::vector<UiQuad>& out) {
    // Written as a negation so that NaN is refused along with sizes below 1.
    if (!(pixelSize >= 1)) return;
    const int bakedSize =
        std::clamp(static_cast<int>(std::lround(pixelSize)), 4, kLargestBakedSize);
    const Baked& baked = bakedAt(bakedSize);
    // Scales atlas pixels to the wanted size: 200 uses the 128 atlas with k = 1.5625, and 2 uses
    // the 4 atlas with k = 0.5. maxWidth is divided by k so that wrapping compares in atlas
    // pixels.
    const float k = pixelSize / static_cast<float>(bakedSize);
    const float maxWidth = (area.max.x - area.min.x) / k;

    // Greedy word wrap; a word wider than the area keeps a line of its own.
    struct Line {
        // Points into paragraphs, which must outlive the lines.
        const std::vector<int>* codes;
        size_t from, to;
    };
    const std::vector<std::vector<int>> paragraphs = splitParagraphs(decodeUtf8(text));
    std::vector<Line> lines;
    for (const std::vector<int>& p : paragraphs) {
        size_t start = 0;
        size_t lastBreak = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i] == ' ') lastBreak = i;
            // lastBreak > start means the current line has a space to break at; that space ends up
            // in neither line. With advances of 10 and a maxWidth of 55, "aa bb cc" overflows at
            // its second space (60), giving "aa bb" and then "cc".
            if (lastBreak > start && baked.width(p, start, i + 1) > maxWidth) {
                lines.push_back({&p, start, lastBreak});
                start = lastBreak + 1;
            }
        }
        // Pushed even for an empty paragraph, so a blank line keeps its height.
        lines.push_back({&p, start, p.size()});
    }

    // The alignment value is read as rows of three: 5 is row 1, column 2, the middle right.
    const int column = static_cast<int>(alignment) % 3;
    const int row = std::clamp(static_cast<int>(alignment) / 3, 0, 2);
    const float lineHeight = (baked.ascent - baked.descent + baked.lineGap) * k;
    const float blockHeight = (baked.ascent - baked.descent) * k + (lines.size() - 1) * lineHeight;
    const float top = row == 0   ? area.max.y
                      : row == 1 ? (area.min.y + area.max.y + blockHeight) * 0.5f
                                 : area.min.y + blockHeight;
    float baseline = top - baked.ascent * k;
    const float side = static_cast<float>(baked.atlas->width);
    for (const Line& line : lines) {
        const float width = baked.width(*line.codes, line.from, line.to) * k;
        float pen = column == 0   ? area.min.x
                    : column == 1 ? (area.min.x + area.max.x - width) * 0.5f
                                  : area.max.x - width;
        for (size_t i = line.from; i < line.to; ++i) {
            const stbtt_bakedchar& g = baked.chars[(*line.codes)[i] - kFirstChar];
            // Glyphs with an empty box, such as the space, only move the pen.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                UiQuad q;
                // yoff counts downwards from the baseline while the screen's y grows upwards,
                // hence the subtraction. With k = 1, a yoff of -10 and a height of 12 put the quad
                // from 2 below the baseline to 10 above it.
                q.min = {pen + g.xoff * k, baseline - (g.yoff + (g.y1 - g.y0)) * k};
                q.max = {q.min.x + (g.x1 - g.x0) * k, baseline - g.yoff * k};
                q.uvMin = Vec2{g.x0, g.y0} / side;
                q.uvMax = Vec2{g.x1, g.y1} / side;
                q.color = color;
                q.texture = baked.atlas;
                out.push_back(std::move(q));
            }
            pen += g.xadvance * k;
        }
        baseline -= lineHeight;
    }
}

}  // namespace velmora
