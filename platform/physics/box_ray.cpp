/*
 * Clips the segment against the box's three pairs of faces in the box's own frame; the latest
 * entry and earliest exit decide the hit.
 */
#include "platform/physics/box_ray.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

std::optional<BoxEntry> enterBox(const btVector3& from, const btVector3& to, const btTransform& box,
                                 const btVector3& halfExtents) {
    const btTransform toLocal = box.inverse();
    const btVector3 start = toLocal(from);
    const btVector3 along = toLocal.getBasis() * (to - from);
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int enteringAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar half = halfExtents[axis];
        // Parallel to these faces, where dividing would fail: outside them is a miss, between them
        // sets no limit.
        if (along[axis] == 0) {
            if (start[axis] < -half || start[axis] > half) return std::nullopt;
            continue;
        }
        btScalar near = (-half - start[axis]) / along[axis];
        btScalar far = (half - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enteringAxis = axis;
        }
        leave = std::min(leave, far);
    }
    // Along x from -3 to 1 with half extent 1, enter is 0.5, leave 1 and the local normal -x. A
    // zero-length segment has no entering axis.
    if (enteringAxis < 0 || enter <= 0 || enter > 1 || enter > leave) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[enteringAxis] = along[enteringAxis] > 0 ? -1 : 1;
    return BoxEntry{enter, box.getBasis() * normal};
}

}  // namespace velmora
