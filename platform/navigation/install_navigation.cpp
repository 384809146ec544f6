/*
 * Registers the navigation components by name and installs the Detour backend with its mesh cache.
 */
#include "platform/app/install.h"
#include "platform/core/paths.h"
#include "platform/navigation/detour_navigation.h"

namespace velmora {

void installNavigation(Engine& engine, const RunOptions&) {
    ComponentRegistry& registry = engine.registry();
    registry.add<NavMeshSettings>("NavMeshSettings");
    registry.add<NavMeshIgnore>("NavMeshIgnore");
    registry.add<NavMeshAgent>("NavMeshAgent");
    const std::filesystem::path cache = cacheDir();
    // A few scenes and a few versions of each.
    constexpr std::size_t kMeshesKept = 32;
    // An empty cache path is passed on empty: appending "walkable" would turn it into a folder
    // relative to the working directory.
    engine.install(std::make_unique<DetourNavigation>(
        engine, ContentCache(cache.empty() ? cache : cache / "walkable", ".navmesh", kMeshesKept)));
}

}  // namespace velmora
