// What a level's looks cost: the triangles of every mesh its renderers draw (switched on
// or not: every layout of the house counted) and the memory of the textures they use as
// the graphics card keeps them (4 bytes a pixel, a third more for the mipmaps), reported
// as counters beside the time it takes to read every model file, and to make the smaller
// levels of a room's largest kind of picture.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/mesh.h"
#include "engine/model.h"
#include "engine/render.h"
#include "platform/core/paths.h"
#include "platform/model/gltf_model.h"
#include "platform/render/mipmaps.h"
#include "platform/render/png.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

struct Looks {
    double triangles = 0;
    double drawnTriangles = 0;  // of the renderers switched on when the level has started
    double textureBytes = 0;
};

double triangles(const MeshRenderer& renderer) {
    const auto* filter = renderer.gameObject().find<MeshFilter>();
    return filter && filter->mesh ? double(filter->mesh->indices.size() / 3) : 0;
}

Looks measure(const Scene& scene) {
    Looks looks;
    std::set<const Texture*> textures;
    for (const auto& object : scene.objects()) {
        const auto* renderer = object->find<MeshRenderer>();
        if (!renderer) continue;
        looks.triangles += triangles(*renderer);
        const Material& m = renderer->material;
        for (const Asset<Texture>* t :
             {&m.mainTexture, &m.normalMap, &m.metallicRoughnessMap, &m.emissionMap}) {
            if (*t) textures.insert(t->get());
        }
    }
    for (const MeshRenderer* renderer : scene.findObjectsOfType<MeshRenderer>())
        looks.drawnTriangles += triangles(*renderer);
    for (const Texture* t : textures)
        looks.textureBytes += double(t->width) * t->height * 4 * 4 / 3;
    return looks;
}

void BM_LevelLooks(benchmark::State& state, const std::string& scene) {
    Looks looks;
    for (auto _ : state) {
        TestEngine t;
        t.loadScene(scene);
        looks = measure(t.scene());
    }
    state.counters["triangles"] = looks.triangles;
    state.counters["textureMB"] = looks.textureBytes / (1024 * 1024);
    state.counters["drawnTriangles"] = looks.drawnTriangles;
}
BENCHMARK_CAPTURE(BM_LevelLooks, Scen, std::string("Scen"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLooks, Vind, std::string("Vind"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelLooks, Menu, std::string("Menu"))->Unit(benchmark::kMillisecond);

void BM_ReadEveryModel(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(assetsDir() / "models")) {
            benchmark::DoNotOptimize(readGltfModel(entry.path(), entry.path().stem().string()));
            bytes += double(std::filesystem::file_size(entry.path()));
        }
    }
    state.counters["fileMB"] = bytes / (1024 * 1024);
}
BENCHMARK(BM_ReadEveryModel)->Unit(benchmark::kMillisecond);

// Made as each picture is first drawn, so a scene's first frame waits for all of its own:
// a colour picture is also turned into the bytes the card keeps.
void BM_TextureLevels(benchmark::State& state, bool colour) {
    std::string error;
    const std::optional<Texture> picture =
        readPng(assetsDir() / "textures" / "floorboards.png", error);
    if (!picture) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto texels = static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height);
    for (auto _ : state) {
        if (colour) {
            const std::vector<std::uint8_t> kept = colourForTheCard(picture->rgba.data(), texels);
            benchmark::DoNotOptimize(
                smallerLevels(picture->width, picture->height, kept.data(), true));
        } else {
            benchmark::DoNotOptimize(
                smallerLevels(picture->width, picture->height, picture->rgba.data(), false));
        }
    }
}
BENCHMARK_CAPTURE(BM_TextureLevels, colour_512, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextureLevels, data_512, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
