#include "platform/core/paths.h"

#include <cstdlib>

namespace velmora {

namespace {
std::filesystem::path fromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path(fallback);
}
}  // namespace

std::filesystem::path assetsDir() {
    return fromEnvironment("VELMORA_ASSETS", VELMORA_ASSETS_DIR);
}

std::filesystem::path generatedAssetsDir() {
    return fromEnvironment("VELMORA_BUILD_ASSETS", VELMORA_BUILD_ASSETS_DIR);
}

}  // namespace velmora
