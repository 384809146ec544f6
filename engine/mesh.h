#pragma once
// Triangle meshes, shared by rendering and by mesh colliders. The built-in shapes are
// loaded as assets by name: "box", "plane", "quad", "sphere", "capsule", "cylinder".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace velmora {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle
    // A skinned mesh's: for each vertex four joints of its skin, and their weights,
    // which sum to 1.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vec4> weights;
};

// A built-in shape by name, or nullptr for any other name. All are centred on the
// origin: box 1 x 1 x 1; plane 10 x 10 in x and z, facing +y; quad 1 x 1 in x and y,
// facing -z; sphere of diameter 1; capsule and cylinder 2 tall along y, diameter 1.
// Texture coordinates have (0, 0) at the picture's bottom left.
std::shared_ptr<Mesh> makeBuiltinMesh(std::string_view name);

// The mesh a MeshRenderer draws and a MeshCollider can collide with.
class MeshFilter : public Component {
  public:
    Asset<Mesh> mesh;
    void fields(Fields& f) override { f("mesh", mesh); }
};

}  // namespace velmora
