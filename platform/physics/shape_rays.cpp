/*
 * Solves for t in from + t * (to - from), so a fraction needs no length or normalised direction.
 * Boxes and capsules are handled in their own frame, reached through the inverse transform, which
 * leaves t unchanged; the normal found there is turned back to the world at the end. Spheres and
 * capsules share one quadratic solver, while a box is clipped against three pairs of planes. A
 * miss gives an empty optional.
 */
#include "platform/physics/shape_rays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {

namespace {
// The first of the two roots of a t² + b t + c = 0 within (0, 1], for a segment that starts
// outside (c > 0) the round surface the quadratic describes.
std::optional<btScalar> firstRoot(btScalar a, btScalar b, btScalar c) {
    // a is zero for a segment of no length and, in enterCapsule, for one parallel to the axis; the
    // division below could not take it.
    if (a <= 0) return std::nullopt;
    const btScalar discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the way in. From 3 out towards a unit sphere with a motion of -4: a =
    // 16, b = -24, c = 8, so t = (24 - 8) / 32 = 0.5.
    const btScalar t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t <= 0 || t > 1) return std::nullopt;
    return t;
}

// In the shape's own frame: where `start` + t `along` first meets the sphere.
std::optional<SegmentEntry> localSphereEntry(const btVector3& start, const btVector3& along,
                                             const btVector3& center, btScalar radius) {
    const btVector3 offset = start - center;
    const auto t =
        firstRoot(along.length2(), 2 * offset.dot(along), offset.length2() - radius * radius);
    if (!t) return std::nullopt;
    return SegmentEntry{*t, (offset + along * *t) / radius};
}

btScalar distanceToCore2(const btVector3& point, int axis, btScalar halfHeight) {
    btVector3 nearest(0, 0, 0);
    nearest[axis] = std::clamp(point[axis], -halfHeight, halfHeight);
    return (point - nearest).length2();
}

void keepEarlier(std::optional<SegmentEntry>& best, const std::optional<SegmentEntry>& other) {
    if (other && (!best || other->fraction < best->fraction)) best = other;
}
}  // namespace

std::optional<SegmentEntry> enterBox(const btVector3& from, const btVector3& to,
                                     const btTransform& box, const btVector3& halfExtents) {
    const btTransform toLocal = box.inverse();
    const btVector3 start = toLocal(from);
    const btVector3 along = toLocal.getBasis() * (to - from);
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int enteringAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar half = halfExtents[axis];
        // Parallel to this pair of planes: no division is possible, and the start alone decides.
        if (along[axis] == 0) {
            if (start[axis] < -half || start[axis] > half) return std::nullopt;
            continue;
        }
        btScalar near = (-half - start[axis]) / along[axis];
        btScalar far = (half - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        // The segment is inside the box once it is past the near plane of the last axis, so the
        // latest entry wins and its axis gives the normal.
        if (near > enter) {
            enter = near;
            enteringAxis = axis;
        }
        leave = std::min(leave, far);
    }
    // Entering one pair of planes after leaving another is a miss.
    if (enteringAxis < 0 || enter <= 0 || enter > 1 || enter > leave) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[enteringAxis] = along[enteringAxis] > 0 ? -1 : 1;
    return SegmentEntry{enter, box.getBasis() * normal};
}

std::optional<SegmentEntry> enterSphere(const btVector3& from, const btVector3& to,
                                        const btVector3& center, btScalar radius) {
    return localSphereEntry(from, to - from, center, radius);
}

// A capsule is its round middle and the two balls at its ends: from outside, the segment
// enters it where it first enters one of them.
std::optional<SegmentEntry> enterCapsule(const btVector3& from, const btVector3& to,
                                         const btTransform& capsule, int axis, btScalar radius,
                                         btScalar halfHeight) {
    const btTransform toLocal = capsule.inverse();
    const btVector3 start = toLocal(from);
    const btVector3 along = toLocal.getBasis() * (to - from);
    // Without this, a start in the round middle could still count as entering one of the end
    // balls.
    if (distanceToCore2(start, axis, halfHeight) <= radius * radius) return std::nullopt;
    std::optional<SegmentEntry> first;
    btVector3 end(0, 0, 0);
    for (const btScalar side : {-halfHeight, halfHeight}) {
        end[axis] = side;
        keepEarlier(first, localSphereEntry(start, along, end, radius));
    }
    btVector3 across = start, acrossAlong = along;
    across[axis] = 0;
    acrossAlong[axis] = 0;
    const auto t = firstRoot(acrossAlong.length2(), 2 * across.dot(acrossAlong),
                             across.length2() - radius * radius);
    // The quadratic describes an endless cylinder, so a root past the straight middle is left to
    // the end balls.
    if (t && std::abs(start[axis] + along[axis] * *t) <= halfHeight) {
        keepEarlier(first, SegmentEntry{*t, (across + acrossAlong * *t) / radius});
    }
    if (first) first->normal = capsule.getBasis() * first->normal;
    return first;
}

}  // namespace velmora
