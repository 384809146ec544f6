#include "engine/model.h"

namespace velmora {

std::shared_ptr<const Mesh> Skin::pose(const Mesh& bind) const {
    const Mat4 toObject = transform().worldToLocal();
    matrices_.resize(joints.size());
    for (size_t j = 0; j < joints.size(); ++j) {
        const Transform* joint = joints[j].get();
        // A joint destroyed under the figure leaves its part where it was modelled.
        matrices_[j] = joint ? toObject * joint->localToWorld() * inverseBinds[j] : Mat4(1);
    }
    if (!posed_ || posed_->positions.size() != bind.positions.size())
        posed_ = std::make_shared<Mesh>(bind);
    Mesh& posed = *posed_;
    for (size_t v = 0; v < bind.positions.size(); ++v) {
        Mat4 blend(0);
        for (int k = 0; k < 4; ++k) blend += matrices_[bind.joints[v][k]] * bind.weights[v][k];
        posed.positions[v] = Vec3(blend * Vec4(bind.positions[v], 1));
        const Vec3 normal = glm::mat3(blend) * bind.normals[v];
        const float length = glm::length(normal);
        posed.normals[v] = length > 0 ? normal / length : bind.normals[v];
    }
    return posed_;
}

}  // namespace velmora
