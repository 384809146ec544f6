/*
 * Looks up the asset and cache folders afresh on each call, from environment variables first and
 * then from built-in or home-based defaults, and tests for a file without throwing.
 */
#include "platform/core/paths.h"

#include <cstdlib>

namespace velmora {

namespace {
// An empty variable counts as unset, so `VELMORA_ASSETS=` still gives the fallback.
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

std::filesystem::path cacheDir() {
#ifdef __EMSCRIPTEN__
    // A page's files live in its memory and go with it: a cache would only cost both.
    return {};
#else
    // Here an empty value is taken as given: it returns an empty path, the same answer as having
    // nowhere to cache.
    if (const char* chosen = std::getenv("VELMORA_CACHE")) return chosen;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "velmora";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".cache" / "velmora";
    }
    return {};
#endif
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace velmora
