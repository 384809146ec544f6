#pragma once
// Models: the look of a figure or a piece of furniture, made by the art scripts and
// read from a glTF binary (assets/models/NAME.glb). A scene names one as it names a
// prefab; the loader builds one object per node below the entry's own object. Models
// bring meshes and materials only: colliders stay the scene's own shapes, and their
// nodes are moved by the scene's animation clips like any other child.

#include <memory>
#include <string>
#include <vector>

#include "engine/mesh.h"
#include "engine/render.h"

namespace velmora {

// One mesh drawn with one material.
struct ModelSurface {
    std::shared_ptr<Mesh> mesh;
    Material material;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // an index into Model::nodes, always before this one; -1: the root
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<ModelSurface> surfaces;
};

struct Model {
    std::string name;
    std::vector<ModelNode> nodes;  // parents before their children
};

}  // namespace velmora
