#pragma once
// The interface font: DejaVu Sans baked by stb_truetype into atlases, one per pixel size,
// laid out as textured quads. Each atlas is kept in the cache folder under a key of the
// font's bytes and the size: a screen of texts would otherwise wait for its atlases.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui.h"

namespace velmora {

class Font {
  public:
    // Nothing (and one log line) when the file cannot be read or is no font.
    static std::unique_ptr<Font> load(const std::string& path, Log& log);
    explicit Font(std::vector<unsigned char> data);
    ~Font();

    // Appends the quads of `text` in `area`, wrapped at its width.
    void layout(const ScreenRect& area, const std::string& text, float pixelSize, Color color,
                TextAnchor alignment, std::vector<UiQuad>& out);

  private:
    struct Baked;
    Baked& bakedAt(int pixelSize);
    // The atlas's coverage, one byte a texel.
    std::vector<unsigned char> bake(int pixelSize, Baked& into) const;
    static std::vector<unsigned char> keptForm(const Baked& baked,
                                               const std::vector<unsigned char>& coverage);
    // False when `kept` does not add up to an atlas.
    static bool restore(int pixelSize, const std::vector<unsigned char>& kept, Baked& into);

    std::vector<unsigned char> data_;
    std::uint64_t dataKey_ = 0;
    std::map<int, std::unique_ptr<Baked>> baked_;
};

// Where the system keeps DejaVu Sans.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace velmora
