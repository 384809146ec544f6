/*
 * Builds two views of a collider. buildShape multiplies the scale into the dimensions and hands
 * Bullet a finished shape, while appendTriangles sends local corners or mesh vertices through the
 * object's whole localToWorld matrix, adding them to whatever the soup already holds. Mesh shapes
 * keep their vertex and index buffers in the returned BuiltShape, because Bullet reads them in
 * place. On the triangle side, appendOriented settles the winding for boxes and meshes alike.
 */
#include "platform/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
float largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

std::unique_ptr<btCollisionShape> capsuleShape(const ColliderShape& d, Vec3 scale) {
    const CapsuleSize size = scaledCapsule(d, scale);
    // Bullet's capsules take the length of the straight middle, without the round ends.
    const float segment = 2 * size.halfSegment;
    switch (d.direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(size.radius, segment);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(size.radius, segment);
        default:
            return std::make_unique<btCapsuleShape>(size.radius, segment);
    }
}

// Both buffers must be full before their addresses are taken, since growing a vector can move its
// data. Moving the BuiltShape afterwards keeps the addresses valid, as a moved vector hands over
// the same memory.
void buildMesh(const Mesh& mesh, Vec3 scale, BuiltShape& built) {
    built.vertices.reserve(mesh.positions.size() * 3);
    for (Vec3 p : mesh.positions) {
        const Vec3 s = p * scale;
        built.vertices.insert(built.vertices.end(), {s.x, s.y, s.z});
    }
    // Drops a trailing partial triangle: 8 indices give 6.
    const size_t usable = mesh.indices.size() / 3 * 3;
    built.indices.assign(mesh.indices.begin(), mesh.indices.begin() + usable);
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(usable / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(mesh.positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(built.vertices.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    built.triangles = std::make_unique<btTriangleIndexVertexArray>();
    built.triangles->addIndexedMesh(part, PHY_INTEGER);
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
}

// Half extents of the box a collider occupies, in local units before scaling.
Vec3 localHalfExtents(const ColliderShape& d) {
    switch (d.kind) {
        case ColliderShape::Kind::Box:
            return d.size * 0.5f;
        case ColliderShape::Kind::Sphere:
            return Vec3{d.radius};
        case ColliderShape::Kind::Capsule: {
            Vec3 half{d.radius};
            // The height includes the round ends, so it cannot be less than the diameter: radius
            // 0.5 and height 0.6 give 0.5, not 0.3.
            half[std::clamp(d.direction, 0, 2)] = std::max(d.height * 0.5f, d.radius);
            return half;
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    return Vec3{0};
}

void appendOriented(TriangleSoup& soup, Vec3 a, Vec3 b, Vec3 c, Vec3 outwards) {
    const int first = static_cast<int>(soup.vertices.size() / 3);
    for (Vec3 v : {a, b, c}) soup.vertices.insert(soup.vertices.end(), {v.x, v.y, v.z});
    // Only the sign of the dot product matters, so outwards needs no unit length; at zero the
    // given order stays.
    const bool flipped = glm::dot(glm::cross(b - a, c - a), outwards) < 0;
    soup.indices.insert(soup.indices.end(),
                        {first, flipped ? first + 2 : first + 1, flipped ? first + 1 : first + 2});
}

void appendBox(const Mat4& toWorld, Vec3 center, Vec3 half, TriangleSoup& soup) {
    const auto corner = [&](int i) {
        const Vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        return Vec3(toWorld * Vec4(center + sign * half, 1));
    };
    const Vec3 middle = Vec3(toWorld * Vec4(center, 1));
    // Each face by its four corners (bit 0 x, bit 1 y, bit 2 z).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : kFaces) {
        const Vec3 a = corner(face[0]), b = corner(face[1]), c = corner(face[2]),
                   d = corner(face[3]);
        // a and c are opposite corners, so their midpoint is the face's centre. Measuring from the
        // transformed middle keeps this right under a mirroring scale too, where the winding turns
        // over.
        const Vec3 outwards = (a + c) * 0.5f - middle;
        appendOriented(soup, a, b, c, outwards);
        appendOriented(soup, a, c, d, outwards);
    }
}

void appendMesh(const Mesh& mesh, const Mat4& toWorld, TriangleSoup& soup) {
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    // Normals are looked up by position index, so a count that differs rules them out.
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1],
                            ic = mesh.indices[i + 2];
        // A triangle naming a vertex the mesh lacks is left out whole.
        if (std::max({ia, ib, ic}) >= mesh.positions.size()) continue;
        const auto world = [&](std::uint32_t k) {
            return Vec3(toWorld * Vec4(mesh.positions[k], 1));
        };
        const Vec3 a = world(ia), b = world(ib), c = world(ic);
        // The mesh's own normals say which side is the outside; without them the
        // winding stands.
        const Vec3 outwards =
            hasNormals ? normalToWorld * (mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic])
                       : glm::cross(b - a, c - a);
        appendOriented(soup, a, b, c, outwards);
    }
}
}  // namespace

// The larger of the two scales across the axis sets the radius, and the height is held to at least
// the diameter so halfSegment does not go negative. Along y with radius 0.5, height 2 and scale
// (1, 2, 3), the radius is 1.5, the height 4 and halfSegment 0.5.
CapsuleSize scaledCapsule(const ColliderShape& d, Vec3 scale) {
    const int axisIndex = std::clamp(d.direction, 0, 2);
    const float across = largest(scale[(axisIndex + 1) % 3], scale[(axisIndex + 2) % 3]);
    const float radius = d.radius * across;
    const float height = std::max(d.height * std::abs(scale[axisIndex]), 2 * radius);
    return {radius, height * 0.5f - radius};
}

BuiltShape buildShape(const ColliderShape& d, Vec3 scale) {
    BuiltShape built;
    switch (d.kind) {
        case ColliderShape::Kind::Box:
            built.shape = std::make_unique<btBoxShape>(toBullet(glm::abs(d.size * scale) * 0.5f));
            break;
        case ColliderShape::Kind::Sphere:
            built.shape = std::make_unique<btSphereShape>(
                d.radius * std::max(largest(scale.x, scale.y), std::abs(scale.z)));
            break;
        case ColliderShape::Kind::Capsule:
            built.shape = capsuleShape(d, scale);
            break;
        case ColliderShape::Kind::Mesh:
            buildMesh(*d.mesh, scale, built);
            break;
    }
    return built;
}

void appendTriangles(const Collider& collider, TriangleSoup& soup) {
    const ColliderShape d = collider.shape();
    const Mat4 toWorld = collider.transform().localToWorld();
    if (d.kind == ColliderShape::Kind::Mesh) {
        // The centre is an offset in local space, so it is applied before the object's matrix.
        if (d.mesh) appendMesh(*d.mesh, toWorld * glm::translate(Mat4(1), collider.center()), soup);
        return;
    }
    appendBox(toWorld, collider.center(), localHalfExtents(d), soup);
}

}  // namespace velmora
