#include "engine/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/model.h"
#include "platform/model/gltf_model.h"
#include "platform/render/gl_mesh.h"
#include "platform/scenefile/scene_loader.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

struct Shape {
    const char* name;
    Vec3 size;     // of the bounding box
    float volume;  // enclosed, for closed shapes; 0 for flat ones
};

class BuiltinMeshes : public ::testing::TestWithParam<Shape> {};

// Its first triangle, or all of them, wound the other way round.
std::shared_ptr<Mesh> turned(std::shared_ptr<Mesh> m, bool all) {
    const size_t end = all ? m->indices.size() : 3;
    for (size_t i = 0; i + 2 < end; i += 3) std::swap(m->indices[i + 1], m->indices[i + 2]);
    return m;
}

TEST_P(BuiltinMeshes, HaveTheirSizeAndFaceOutward) {
    const Shape shape = GetParam();
    const std::shared_ptr<Mesh> mesh = makeBuiltinMesh(shape.name);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);

    Vec3 low{1e9f}, high{-1e9f};
    for (const Vec3& p : mesh->positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_NEAR(high.x - low.x, shape.size.x, 1e-4f);
    EXPECT_NEAR(high.y - low.y, shape.size.y, 1e-4f);
    EXPECT_NEAR(high.z - low.z, shape.size.z, 1e-4f);

    // The renderer culls by winding: each triangle must turn toward its normals, and a
    // closed shape's triangles then enclose a positive volume.
    float volume = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1],
                            c = mesh->indices[i + 2];
        ASSERT_LT(std::max({a, b, c}), mesh->positions.size());
        const Vec3 &pa = mesh->positions[a], &pb = mesh->positions[b], &pc = mesh->positions[c];
        const Vec3 face = glm::cross(pb - pa, pc - pa);
        EXPECT_GT(glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[c]), 0)
            << "triangle " << i / 3 << " faces inward";
        volume += glm::dot(pa, glm::cross(pb, pc)) / 6;
    }
    if (shape.volume > 0) {
        EXPECT_NEAR(volume, shape.volume, shape.volume * 0.03f);
    }
    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

constexpr float kPi = 3.14159265f;
INSTANTIATE_TEST_SUITE_P(Shapes, BuiltinMeshes,
                         ::testing::Values(Shape{"box", {1, 1, 1}, 1},
                                           Shape{"plane", {10, 0, 10}, 0},
                                           Shape{"quad", {1, 1, 0}, 0},
                                           Shape{"sphere", {1, 1, 1}, kPi / 6},
                                           Shape{"capsule", {1, 2, 1}, kPi * 0.25f + kPi / 6},
                                           Shape{"cylinder", {1, 2, 1}, kPi * 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flashlight's shadow map draws a closed surface's faces toward the lamp alone: one
// with a hole, a stray triangle turned round or its whole skin turned inside out would
// lose part of its shadow that way.
TEST(BuiltinMeshes, OnlyASealedOutwardSkinCountsAsClosed) {
    const auto holed = [](std::shared_ptr<Mesh> m) {
        m->indices.resize(m->indices.size() - 3);
        return m;
    };
    const struct {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        bool closed;
    } cases[] = {
        {"box", makeBuiltinMesh("box"), true},
        {"plane", makeBuiltinMesh("plane"), false},
        {"box less a triangle", holed(makeBuiltinMesh("box")), false},
        {"box with a triangle turned", turned(makeBuiltinMesh("box"), false), false},
        {"box inside out", turned(makeBuiltinMesh("box"), true), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isClosedSurface(*c.mesh), c.closed) << c.what;
}

// A piece of a model whose sealed skin is wound inside out shows the eye its far inner
// side and the lamp only the faces away from it: every one the game ships must face out.
TEST(ModelMeshes, EverySealedSkinOfTheGamesModelsFacesOutward) {
    const std::filesystem::path models =
        std::filesystem::path(VELMORA_TEST_DIR) / "../assets/models";
    int pieces = 0;
    for (const auto& entry : std::filesystem::directory_iterator(models)) {
        if (entry.path().extension() != ".glb") continue;
        const std::shared_ptr<Model> model =
            readGltfModel(entry.path(), entry.path().stem().string());
        for (const ModelNode& node : model->nodes) {
            for (const ModelSurface& surface : node.surfaces) {
                ++pieces;
                EXPECT_FALSE(isClosedSurface(*turned(std::make_shared<Mesh>(*surface.mesh), true)))
                    << entry.path().filename() << ", " << node.name << ": inside out";
            }
        }
    }
    EXPECT_GT(pieces, 0) << "no models found in " << models;
}

TEST(BuiltinMeshes, FlatShapesFaceTheWayTheirObjectsExpect) {
    EXPECT_EQ(makeBuiltinMesh("plane")->normals[0], (Vec3{0, 1, 0}));
    EXPECT_EQ(makeBuiltinMesh("quad")->normals[0], (Vec3{0, 0, -1}));
}

TEST(BuiltinMeshes, SceneFilesNameThemAndAnUnknownNameIsRefusedWithTheChoices) {
    testing::TestEngine engine;
    engine.load(R"(
objects:
  - name: Crate
    components:
      - MeshFilter: {mesh: box}
)");
    EXPECT_EQ(engine.get<MeshFilter>("@Crate").mesh->name, "box");
    try {
        engine.load(R"(
objects:
  - name: Crate2
    components:
      - MeshFilter: {mesh: cube}
)");
        ADD_FAILURE() << "an unknown mesh was accepted";
    } catch (const SceneFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("test.yaml:5"), std::string::npos) << message;
        EXPECT_NE(message.find("cube"), std::string::npos) << message;
        EXPECT_NE(message.find("cylinder"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace velmora
