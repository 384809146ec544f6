#pragma once
// Triangle meshes, shared by rendering and by mesh colliders. The built-in shapes are
// loaded as assets by name: "box", "plane", "quad", "sphere", "capsule", "cylinder".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;  // three per triangle
};

// The mesh a MeshRenderer draws and a MeshCollider can collide with.
class MeshFilter : public Component {
public:
    Asset<Mesh> mesh;
    void fields(Fields& f) override { f("mesh", mesh); }
};

}  // namespace velmora
