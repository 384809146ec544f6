// A scene or prefab text of any bytes: refused with a SceneFileError or built, its ground
// measured for the walkable mesh, and cleared away again, never a crash, a hang or a leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/navigation.h"
#include "game/game.h"
#include "platform/app/install.h"
#include "platform/core/backend_access.h"
#include "platform/scenefile/file_scene_manager.h"

namespace {

velmora::Engine& engine() {
    static const std::unique_ptr<velmora::Engine> made = [] {
        velmora::RunOptions options;
        options.headless = true;
        options.seed = 1;
        auto e = velmora::makeEngine(options);
        e->log().silence();
        velmora::game::registerComponents(e->registry());
        return e;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::Engine& e = engine();
    auto& scenes = static_cast<velmora::FileSceneManager&>(e.scenes());
    try {
        const auto roots = scenes.loader().buildFromText(
            std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml");
        // What a scene load would ask before it replaced the scene.
        (void)e.navigation().refuseGround(roots);
    } catch (const velmora::SceneFileError&) {
    }
    velmora::Scene& scene = e.scene();
    for (velmora::GameObject* root : scene.roots()) scene.destroy(*root);
    scene.collectDestroyed(velmora::backendKey());
    // What one input logged would otherwise look like memory it kept.
    e.log().clear();
    return 0;
}
