#include "engine/mesh.h"
#include "engine/render.h"
#include "platform/app/install.h"
#include "platform/core/backend_access.h"
#include "platform/core/paths.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/picture_loader.h"

namespace velmora {

namespace {

std::shared_ptr<Mesh> loadMesh(const std::string& name) {
    if (auto mesh = makeBuiltinMesh(name)) return mesh;
    throw AssetError("no mesh \"" + name +
                     "\" (the meshes are box, plane, quad, sphere, capsule and cylinder)");
}

// The scene a run starts in: the one it names, or the first of the list.
std::string startScene(Engine& engine, const RunOptions& options) {
    return options.scene.empty() ? engine.scenes().nameAt(0) : options.scene;
}

}  // namespace

void installPictures(Engine& engine, const RunOptions& options) {
    // A window keeps its start waiting longest, so only a windowed start reads ahead; a
    // headless run (a test, a check) has nothing to overlap the reading with.
    auto loader = std::make_shared<PictureLoader>(
        assetsDir() / "textures", options.headless ? "" : startScene(engine, options),
        [&time = engine.time()] { return time.frameCount() <= 1; });
    engine.assets().addLoader<Texture>(
        [loader](const std::string& name) { return loader->load(name); });
}

void installRender(Engine& engine, const RunOptions& options) {
    ComponentRegistry& registry = engine.registry();
    registry.add<Camera>("Camera");
    registry.add<MeshFilter>("MeshFilter");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<RenderSettings>("RenderSettings");
    engine.assets().addLoader<Mesh>(loadMesh);

    if (auto surface = renderSurface(engine)) {
        engine.install(std::make_unique<GlRenderer>(engine, std::move(surface)));
    } else {
        engine.install(std::make_unique<Renderer>(engine));
    }
    if (options.renderScalePercent) {
        engine.render().pinRenderScale(static_cast<float>(*options.renderScalePercent) / 100,
                                       backendKey());
    }
}

}  // namespace velmora
