#pragma once
// A mesh on the graphics card: one interleaved vertex buffer and an index buffer.

#include <cstdint>
#include <vector>

#include "engine/mesh.h"
#include "platform/render/gl_objects.h"
#include "platform/render/render_stats.h"

namespace velmora {

// Whether every edge of the mesh joins two triangles that run along it in opposite ways
// (vertices at one place counted as one): a closed surface wound one way round, whose
// faces toward a viewer alone make its whole outline.
bool isClosedSurface(const Mesh& mesh);

class GlMesh {
  public:
    GlMesh() = default;
    explicit GlMesh(const Mesh& mesh);

    // New positions and normals for the same vertices (a skinned mesh bent anew).
    void update(const Mesh& mesh);

    void draw(RenderStats& stats) const;
    int triangles() const { return indexCount_ / 3; }
    // The box and the sphere around every vertex, in the mesh's own space, for culling.
    Vec3 boundsLow() const { return boundsLow_; }
    Vec3 boundsHigh() const { return boundsHigh_; }
    Vec3 boundsCentre() const { return (boundsLow_ + boundsHigh_) * 0.5f; }
    float boundsRadius() const { return glm::length(boundsHigh_ - boundsLow_) * 0.5f; }
    // A number that no other mesh's vertices ever had, changed by every update, so a
    // drawing made of these vertices can tell whether it is still true.
    std::uint64_t contents() const { return contents_; }
    // The planes of its faces, if it is made of a few flat ones (see face_planes.h), in
    // its own space; none for a mesh that bends.
    const std::vector<Vec4>& flatFaces() const { return flatFaces_; }
    bool closed() const { return closed_; }

  private:
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
    Vec3 boundsLow_{0, 0, 0};
    Vec3 boundsHigh_{0, 0, 0};
    std::uint64_t contents_ = 0;
    std::vector<Vec4> flatFaces_;
    bool closed_ = false;
};

}  // namespace velmora
