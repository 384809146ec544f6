#pragma once
// Collider shapes in world units: the Bullet shape a collider collides with, and the
// triangles the navigation build sees of it. Both read the object's scale the same way.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics.h"

namespace velmora {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // A triangle mesh shape points into these, so they live as long as it does.
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
};

// The shape of `description` with the object's lossy scale baked in.
BuiltShape buildShape(const ColliderShape& description, Vec3 scale);

// Radius and half the straight middle of a capsule after scaling.
struct CapsuleSize {
    float radius;
    float halfSegment;
};
CapsuleSize scaledCapsule(const ColliderShape& capsule, Vec3 scale);

// World-space triangles, wound so that (v1 - v0) x (v2 - v0) faces outwards.
struct TriangleSoup {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> indices;     // three per triangle
};

// Appends the collider's outline. Spheres and capsules count as the box around them:
// for walking around, their footprint is what matters.
void appendTriangles(const Collider& collider, TriangleSoup& soup);

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBullet(const btQuaternion& q) {
    return Quat{q.w(), q.x(), q.y(), q.z()};
}

}  // namespace velmora
