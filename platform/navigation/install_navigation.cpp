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
    engine.install(std::make_unique<DetourNavigation>(
        engine, WalkableCache(cache.empty() ? cache : cache / "walkable")));
}

}  // namespace velmora
