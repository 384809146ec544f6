#include "platform/render/gl_mesh.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/face_planes.h"

namespace velmora {

namespace {

// A box's six and a few more; a mesh of more planes is left to light as a whole.
constexpr std::size_t kMostFlatFaces = 16;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

void attribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

std::vector<Vertex> packed(const Mesh& mesh, Vec3& low, Vec3& high) {
    std::vector<Vertex> out(mesh.positions.size());
    low = high = Vec3{0, 0, 0};
    if (!mesh.positions.empty()) low = high = mesh.positions[0];
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].position = mesh.positions[i];
        out[i].normal = i < mesh.normals.size() ? mesh.normals[i] : Vec3{0, 1, 0};
        out[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{0, 0};
        low = glm::min(low, mesh.positions[i]);
        high = glm::max(high, mesh.positions[i]);
    }
    return out;
}

std::uint64_t freshContents() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

GlMesh::GlMesh(const Mesh& mesh)
    : vertexArray_(generateGl<GlVertexArray>(glGenVertexArrays)),
      vertices_(generateGl<GlBuffer>(glGenBuffers)),
      indices_(generateGl<GlBuffer>(glGenBuffers)),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())),
      contents_(freshContents()),
      flatFaces_(mesh.joints.empty() ? flatFacePlanes(mesh, kMostFlatFaces) : std::vector<Vec4>{}) {
    const std::vector<Vertex> vertices = packed(mesh, boundsLow_, boundsHigh_);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    // A skinned mesh is written again every frame it is drawn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), mesh.joints.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    glBindVertexArray(0);
}

void GlMesh::update(const Mesh& mesh) {
    const std::vector<Vertex> vertices = packed(mesh, boundsLow_, boundsHigh_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                    vertices.data());
    contents_ = freshContents();
    flatFaces_.clear();
}

void GlMesh::draw(RenderStats& stats) const {
    glBindVertexArray(vertexArray_.get());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    stats.countDraw(indexCount_ / 3);
}

}  // namespace velmora
