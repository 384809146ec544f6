#pragma once
// Where a segment enters a box, worked out exactly: far cheaper than Bullet's iterative
// convex cast, which stops up to a centimetre short of the face.

#include <btBulletCollisionCommon.h>

#include <optional>

namespace velmora {

struct BoxEntry {
    btScalar fraction;  // along the segment, 0 at its start and 1 at its end
    btVector3 normal;   // the face's outward normal, in the world
};

// The segment `from`..`to` against a box of `halfExtents` placed at `box`. A segment that
// starts inside or on the box does not enter it, as Bullet's own test has it.
std::optional<BoxEntry> enterBox(const btVector3& from, const btVector3& to, const btTransform& box,
                                 const btVector3& halfExtents);

}  // namespace velmora
