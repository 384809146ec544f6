#pragma once
// Models: the look of a figure or a piece of furniture, made by the art scripts and
// read from a glTF binary (assets/models/NAME.glb). A scene names one as it names a
// prefab; the loader builds one object per node below the entry's own object. Models
// bring meshes, materials, skins and animations: colliders stay the scene's own shapes.
// A model's animations are clips whose tracks name its nodes' paths below the entry;
// a clip file takes one up under the name the game plays it by, with its events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/mesh.h"
#include "engine/render.h"

namespace velmora {

// One mesh drawn with one material.
struct ModelSurface {
    std::shared_ptr<Mesh> mesh;
    Material material;
};

// The joints that bend a skinned mesh: vertex joint k is joints[k], whose world
// placement times inverseBinds[k] carries a vertex from where the mesh was modelled.
struct ModelSkin {
    std::vector<int> joints;  // indices into Model::nodes
    std::vector<Mat4> inverseBinds;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // an index into Model::nodes, always before this one; -1: the root
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<ModelSurface> surfaces;
    int skin = -1;  // an index into Model::skins when the surfaces bend with joints
};

struct Model {
    std::string name;
    std::vector<ModelNode> nodes;  // parents before their children
    std::vector<ModelSkin> skins;
    std::vector<std::shared_ptr<const AnimationClip>> animations;
};

// Bends its object's mesh with the joints of a skin, for drawing only: the mesh the
// object's MeshFilter holds stays as it was modelled, and nothing is bent until a
// renderer asks, so a run with no window pays only for moving the joints.
class Skin : public Component {
  public:
    std::vector<Ref<Transform>> joints;
    std::vector<Mat4> inverseBinds;

    // `bind` bent by where the joints are now, in this object's own space. The same
    // mesh comes back from every call, so a renderer can keep its copy; it is bent anew
    // only when a joint moved against this object or `bind` is another mesh.
    std::shared_ptr<const Mesh> pose(const Mesh& bind) const;
    // Counts the times `pose` bent the mesh anew: while it stands, a copy of the mesh
    // made after the last bend is still true.
    std::uint64_t bends() const { return bends_; }

  private:
    // Takes the joints' matrices of now; whether any differs from those of the last call.
    bool jointsMoved() const;

    mutable std::vector<Mat4> matrices_;
    mutable std::vector<glm::mat3> turns_;  // the matrices' turning part, for normals
    mutable std::shared_ptr<Mesh> posed_;
    mutable const Mesh* bentFrom_ = nullptr;
    mutable std::uint64_t bends_ = 0;
};

}  // namespace velmora
