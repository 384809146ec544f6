#pragma once
// Where a segment enters a box, a sphere or a capsule, worked out exactly: far cheaper
// than Bullet's iterative convex cast, which stops up to a centimetre short of the surface.
// A segment that starts inside or on the shape does not enter it, as Bullet's own test
// has it.

#include <btBulletCollisionCommon.h>

#include <optional>

namespace velmora {

struct SegmentEntry {
    btScalar fraction;  // along the segment, 0 at its start and 1 at its end
    btVector3 normal;   // the surface's outward normal there, in the world
};

// The segment `from`..`to` against a box of `halfExtents` placed at `box`.
std::optional<SegmentEntry> enterBox(const btVector3& from, const btVector3& to,
                                     const btTransform& box, const btVector3& halfExtents);

// Against a sphere of `radius` about `center`.
std::optional<SegmentEntry> enterSphere(const btVector3& from, const btVector3& to,
                                        const btVector3& center, btScalar radius);

// Against a capsule placed at `capsule`: the points within `radius` of its core, which
// runs `halfHeight` each way along its local `axis` (0 x, 1 y, 2 z).
std::optional<SegmentEntry> enterCapsule(const btVector3& from, const btVector3& to,
                                         const btTransform& capsule, int axis, btScalar radius,
                                         btScalar halfHeight);

}  // namespace velmora
