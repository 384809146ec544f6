// Screenshots are PNG files, which only the drawing backend can write.
#include "engine/render.h"
#include "platform/render/png.h"

namespace velmora {

bool Renderer::saveScreenshot(const std::string& path) {
    Texture picture;
    if (!capture(picture)) {
        engine_.log().error(path, ": no picture to save (nothing is drawn in this run)");
        return false;
    }
    std::string error;
    if (!writePng(path, picture, error)) {
        engine_.log().error(path, ": cannot write the screenshot: ", error);
        return false;
    }
    return true;
}

}  // namespace velmora
