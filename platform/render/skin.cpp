#include "engine/model.h"

namespace velmora {

bool Skin::jointsMoved() const {
    const Mat4 toObject = transform().worldToLocal();
    bool moved = matrices_.size() != joints.size();
    matrices_.resize(joints.size());
    for (size_t j = 0; j < joints.size(); ++j) {
        const Transform* joint = joints[j].get();
        // A joint destroyed under the figure leaves its part where it was modelled.
        const Mat4 now = joint ? toObject * joint->localToWorld() * inverseBinds[j] : Mat4(1);
        if (now != matrices_[j]) {
            matrices_[j] = now;
            moved = true;
        }
    }
    return moved;
}

std::shared_ptr<const Mesh> Skin::pose(const Mesh& bind) const {
    const bool moved = jointsMoved();
    const bool sameMesh =
        posed_ && bentFrom_ == &bind && posed_->positions.size() == bind.positions.size();
    // A figure standing still (most of them, most frames) keeps the mesh it was bent into,
    // and the renderer its copy on the card and the flashlight's shadow map.
    if (!moved && sameMesh) return posed_;
    if (!sameMesh) posed_ = std::make_shared<Mesh>(bind);
    bentFrom_ = &bind;
    ++bends_;
    turns_.resize(matrices_.size());
    for (size_t j = 0; j < matrices_.size(); ++j) turns_[j] = glm::mat3(matrices_[j]);
    Mesh& posed = *posed_;
    for (size_t v = 0; v < bind.positions.size(); ++v) {
        const Vec4 at(bind.positions[v], 1);
        Vec3 position(0), normal(0);
        // Most vertices follow one or two joints; the others weigh nothing.
        for (int k = 0; k < 4; ++k) {
            const float weight = bind.weights[v][k];
            if (weight == 0) continue;
            const std::uint16_t joint = bind.joints[v][k];
            position += weight * Vec3(matrices_[joint] * at);
            normal += weight * (turns_[joint] * bind.normals[v]);
        }
        posed.positions[v] = position;
        const float length = glm::length(normal);
        posed.normals[v] = length > 0 ? normal / length : bind.normals[v];
    }
    return posed_;
}

}  // namespace velmora
