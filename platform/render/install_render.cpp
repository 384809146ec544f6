#include "engine/mesh.h"
#include "engine/render.h"
#include "platform/app/install.h"
#include "platform/core/paths.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/png.h"

namespace velmora {

namespace {

std::shared_ptr<Texture> loadTexture(const std::string& name) {
    const std::filesystem::path file = assetsDir() / "textures" / (name + ".png");
    std::string error;
    std::optional<Texture> picture = readCachedPng(file, error);
    if (!picture) throw AssetError("texture " + file.string() + ": " + error);
    picture->name = name;
    return std::make_shared<Texture>(std::move(*picture));
}

std::shared_ptr<Mesh> loadMesh(const std::string& name) {
    if (auto mesh = makeBuiltinMesh(name)) return mesh;
    throw AssetError("no mesh \"" + name +
                     "\" (the meshes are box, plane, quad, sphere, capsule and cylinder)");
}

}  // namespace

void installRender(Engine& engine, const RunOptions&) {
    ComponentRegistry& registry = engine.registry();
    registry.add<Camera>("Camera");
    registry.add<MeshFilter>("MeshFilter");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<RenderSettings>("RenderSettings");
    engine.assets().addLoader<Texture>(loadTexture);
    engine.assets().addLoader<Mesh>(loadMesh);

    if (auto surface = renderSurface(engine)) {
        engine.install(std::make_unique<GlRenderer>(engine, std::move(surface)));
    } else {
        engine.install(std::make_unique<Renderer>(engine));
    }
}

}  // namespace velmora
