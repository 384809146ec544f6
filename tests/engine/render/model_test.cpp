/*
 * Checks that a glTF binary becomes scene objects with the right names, places, meshes and
 * materials, and that a bad one is refused with a message naming the scene line and the cause. The
 * fixture assembles a small model in memory from a JSON part and a binary part, writes it to a
 * temporary folder, and registers a loader that reads models from there. A test must write its
 * model files before it loads the scene text that names them. The JSON's byte offsets and the
 * binary's layout describe the same bytes, so a change to one needs the same change in the other.
 */
#include "engine/model.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/model/gltf_model.h"
#include "platform/render/png.h"
#include "platform/scenefile/scene_loader.h"
#include "tests/support/glb.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::append;
using testing::glb;
using testing::TestEngine;

// One triangle (positions, normals, texture coordinates, three 16-bit indices) drawn
// by "Blade", a child of a turned and moved "Root"; "Twin" draws it with two
// materials. The first material has a colour, a glow, a roughness and a 2 x 1
// picture, red then blue, for its colour and (for want of another) its normals.
std::string fixtureJson(size_t pictureBytes) {
    // The views follow the order in which binary() appends: 36 bytes of positions, 36 of normals,
    // 24 of texture coordinates and 6 of indices, ending at 102. The picture starts at 104, so
    // only its length and the buffer's total vary, and the raw string is broken at those two
    // places.
    return R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Root", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678],
     "children": [1, 2]},
    {"name": "Blade", "translation": [0, 0, 1], "mesh": 0},
    {"name": "Twin", "mesh": 1}
  ],
  "meshes": [
    {"name": "blade", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2},
                                      "indices": 3, "material": 0}]},
    {"name": "twin", "primitives": [{"attributes": {"POSITION": 0}, "indices": 3, "material": 0},
                                    {"attributes": {"POSITION": 0}, "indices": 3}]}
  ],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 0.5],
                                          "baseColorTexture": {"index": 0},
                                          "roughnessFactor": 0.25},
                 "normalTexture": {"index": 0},
                 "emissiveFactor": [0.1, 0.2, 0.3]}],
  "textures": [{"source": 0}],
  "images": [{"bufferView": 4, "mimeType": "image/png"}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC2"},
    {"bufferView": 3, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 36},
    {"buffer": 0, "byteOffset": 72, "byteLength": 24},
    {"buffer": 0, "byteOffset": 96, "byteLength": 6},
    {"buffer": 0, "byteOffset": 104, "byteLength": )" +
           std::to_string(pictureBytes) + R"(}
  ],
  "buffers": [{"byteLength": )" +
           std::to_string(104 + pictureBytes) + R"(}]
})";
}

// Gives each test its own engine and an emptied model folder; tests in one process share the
// folder's name, so the destructor has to clear it.
class Models : public ::testing::Test {
  protected:
    Models() {
        std::filesystem::create_directories(dir);
        // The loader captures this and reads dir when a model is asked for, not now, so tests can
        // write files after construction.
        engine.engine().assets().addLoader<Model>(
            [this](const std::string& name) { return readGltfModel(dir / (name + ".glb"), name); });
    }
    ~Models() override { std::filesystem::remove_all(dir); }

    // Goes through a real file because writePng takes a path; the bytes read back are the encoded
    // PNG that gets embedded in the model.
    std::string picture() {
        Texture t;
        t.width = 2, t.height = 1, t.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        std::string error;
        const auto file = dir / "picture.png";
        EXPECT_TRUE(writePng(file, t, error)) << error;
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Builds the buffer that fixtureJson describes. The default last index, 2, is the last of the
    // three vertices; 7 makes a file whose layout is sound but whose triangle points past them.
    std::string binary(std::uint16_t lastIndex = 2) {
        std::string b;
        for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}) append(b, f);  // positions
        for (int i = 0; i < 3; ++i)
            for (float f : {0.f, 0.f, 1.f}) append(b, f);  // normals
        for (float f : {0.f, 0.f, 1.f, 0.f, 0.f, 1.f}) append(b, f);
        // Spelled out as 16-bit values to match the index accessor's component type and its 6-byte
        // view.
        for (std::uint16_t i : {std::uint16_t{0}, std::uint16_t{1}, lastIndex}) append(b, i);
        // Two zero bytes take the data from 102 to 104, where the picture's view begins.
        b.resize(104, '\0');
        return b + picture();
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / (name + ".glb"), std::ios::binary) << bytes;
    }
    void writeFixture(const std::string& name) {
        const std::string bin = binary();
        // What follows the first 104 bytes is the picture, so the subtraction gives its length.
        write(name, glb(fixtureJson(bin.size() - 104), bin));
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora_models_" + std::to_string(getpid()));
    // Declared after dir, so it is destroyed first and the loader never outlives the path it
    // reads.
    TestEngine engine;
};

TEST_F(Models, ASceneEntryBuildsTheNodesInTheEngineAxesWithTheirMeshesAndMaterials) {
    writeFixture("blade");
    engine.load(R"(
objects:
  - model: blade
    layer: 5
    position: [0, 0, 0]
)");
    GameObject& blade = engine.object("@blade/Root/Blade");
    // The layer is given on the entry, yet must reach a node two levels below it.
    EXPECT_EQ(blade.layer(), 5);
    // Root stands at (-1, 2, 3) turned a quarter to the left; Blade one unit ahead of
    // it lands left of it, as the mirrored file puts it.
    const Vec3 at = blade.transform().position();
    // In the file, the quarter turn about y takes Blade's (0, 0, 1) to (1, 0, 0), which added to
    // Root's (1, 2, 3) gives (2, 2, 3). Negating x gives -2.
    EXPECT_NEAR(at.x, -2, 1e-5);
    EXPECT_NEAR(at.y, 2, 1e-5);
    EXPECT_NEAR(at.z, 3, 1e-5);

    const Mesh& mesh = *blade.get<MeshFilter>().mesh;
    ASSERT_EQ(mesh.indices.size(), 3u);
    const auto& p = mesh.positions;
    const auto& i = mesh.indices;
    // The file's second vertex is (1, 0, 0); x is negated here as it is for nodes.
    EXPECT_EQ(p[1], (Vec3{-1, 0, 0}));
    // Wound to face its normal, as the renderer's culling expects.
    const Vec3 face = glm::cross(p[i[1]] - p[i[0]], p[i[2]] - p[i[0]]);
    // Mirroring turns a triangle inside out: with the file's index order the cross product would
    // be (0, 0, -1) against a normal of (0, 0, 1), so the order has to be reversed too.
    EXPECT_GT(glm::dot(face, mesh.normals[i[0]]), 0);
    // The file's texture origin is the picture's top left, the engine's its bottom left.
    EXPECT_EQ(mesh.uvs[0], (Vec2{0, 1}));
    EXPECT_EQ(mesh.uvs[2], (Vec2{0, 0}));

    const Material& material = blade.get<MeshRenderer>().material;
    // The file's factors are linear light, the engine's colours sRGB.
    EXPECT_NEAR(material.color.r, 0.7354f, 1e-3);
    EXPECT_NEAR(material.color.g, 0.5371f, 1e-3);
    EXPECT_EQ(material.color.b, 1);
    // The file gives alpha 0.5 but no alphaMode, which glTF takes as opaque, so the alpha must not
    // carry over.
    EXPECT_EQ(material.color.a, 1) << "an opaque material drew see-through";
    EXPECT_NEAR(material.emission.r, 0.3492f, 1e-3);
    EXPECT_NEAR(material.roughness, 0.25f, 1e-6);
    EXPECT_EQ(material.metallic, 1) << "glTF's default metal";
    ASSERT_TRUE(material.normalMap);
    EXPECT_EQ(material.normalMap.get(), material.mainTexture.get()) << "one picture, loaded once";
    EXPECT_FALSE(material.emissionMap);
    ASSERT_TRUE(material.mainTexture);
    EXPECT_EQ(material.mainTexture->width, 2);
    EXPECT_EQ(material.mainTexture->rgba[0], 255);
    // Byte 6 is the blue of the second pixel, so the row still runs red then blue.
    EXPECT_EQ(material.mainTexture->rgba[6], 255);

    // A node of two materials draws its second on a child.
    GameObject& twin = engine.object("@blade/Root/Twin");
    GameObject& second = engine.object("@blade/Root/Twin/Twin.1");
    // The second primitive names no material and falls back to plain white.
    EXPECT_EQ(second.get<MeshRenderer>().material.color, (Color{1, 1, 1, 1}));
    // A mesh without normals gets them from its faces, facing the way it is wound.
    const Mesh& twinMesh = *twin.get<MeshFilter>().mesh;
    EXPECT_NEAR(twinMesh.normals[0].z, 1, 1e-5);
}

TEST_F(Models, ANodeEntryIsThatNodePlacedByTheSceneWithWhatHangsBelowIt) {
    writeFixture("blade");
    engine.load(R"(
objects:
  - model: blade
    node: Root
    position: [10, 0, 0]
    children:
      - name: Extra
)");
    GameObject& root = engine.object("@Root");
    EXPECT_EQ(root.transform().position(), (Vec3{10, 0, 0}));
    // The scene's placement replaces the node's own: neither the file's translation nor its
    // quarter turn remains.
    EXPECT_EQ(root.transform().localRotation(), (Quat{1, 0, 0, 0}));
    EXPECT_TRUE(engine.object("@Root/Blade").find<MeshRenderer>());
    // Children from the scene entry join those from the model under the same object.
    EXPECT_TRUE(engine.object("@Root/Extra").transform().parent() == &root.transform());
}

TEST_F(Models, ABadOrMissingModelIsRefusedWithTheSceneLineAndTheFile) {
    writeFixture("blade");
    write("garbage", "this is no model at all");
    // An index takes two bytes whatever its value, so this buffer is as long as binary()'s and its
    // size serves the other broken files too.
    const std::string bin = binary(7);
    write("badindex", glb(fixtureJson(bin.size() - 104), bin));
    std::string longer = fixtureJson(bin.size() - 104);
    // The first match is the positions' accessor: 300 vertices of 12 bytes need 3600 bytes, where
    // its view has 36.
    longer.replace(longer.find("\"count\": 3"), 10, "\"count\": 300");
    write("overrun", glb(longer, binary()));
    std::string loop = fixtureJson(bin.size() - 104);
    // The nodes are numbered 0 to 2, so 9 names none.
    loop.replace(loop.find("\"children\": [1, 2]"), 18, "\"children\": [1, 9]");
    write("nochild", glb(loop, binary()));

    const struct {
        std::string entry;
        int line;
        std::string says;
    } cases[] = {
        {"model: nowhere", 3, "nowhere.glb: no such model file"},
        {"model: garbage", 3, "garbage.glb: not a glTF binary"},
        {"model: badindex", 3, "badindex.glb: mesh blade.0 has an index past its vertices"},
        {"model: overrun", 3, "overrun.glb: an accessor reaches past its buffer"},
        {"model: nochild", 3, "nochild.glb: refers to no node 9"},
        {"model: blade\n    node: Nope", 4, "model blade has no node 'Nope'"},
        {"model: [blade]", 3, "expected a model name"},
        {"name: Plain\n    node: Root", 4, "'node:' picks a node of a 'model:'"},
        {"prefab: door\n    model: blade", 4, "a prefab or a model, not both"},
    };
    for (const auto& c : cases) {
        const std::string message =
            engine.refusal("objects:\n  - name: Fine\n  - " + c.entry + "\n");
        EXPECT_TRUE(message.starts_with("test.yaml:" + std::to_string(c.line) + ":")) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace velmora
