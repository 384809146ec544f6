/*
 * Packs a mesh's positions, normals and texture coordinates into one interleaved buffer and draws
 * them as indexed triangles. The constructor uploads vertices and indices and works out the
 * bounds, the flat faces and whether the surface is closed. After that, update rewrites the
 * vertices alone, and draw needs only the vertex array, which remembers the buffers and their
 * layout. All three need the OpenGL context current.
 */
#include "platform/render/gl_mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <unordered_map>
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

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER at the call and records it in the bound
// vertex array, so both must be bound first.
void attribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Missing normals become straight up and missing texture coordinates zero, so the streams may be
// shorter than the positions. The box starts at the first position, not at the origin, which would
// otherwise stretch it for a mesh lying elsewhere; an empty mesh gets a box of no size at the
// origin.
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

// Starts at 1, which leaves 0 to a mesh built by default.
std::uint64_t freshContents() {
    static std::uint64_t last = 0;
    return ++last;
}

// Each vertex's number among the places the mesh's vertices take.
std::vector<std::uint32_t> places(const Mesh& mesh) {
    std::map<std::array<float, 3>, std::uint32_t> numbers;
    std::vector<std::uint32_t> place(mesh.positions.size());
    for (size_t i = 0; i < place.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        const std::array<float, 3> at{p.x, p.y, p.z};
        // A place already seen keeps its first number, and a new one takes the count so far:
        // positions A, B, A give 0, 1, 0.
        place[i] = numbers.emplace(at, static_cast<std::uint32_t>(numbers.size())).first->second;
    }
    return place;
}

// The volume the triangles enclose, counted positive when they face outward.
float enclosedVolume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // Each triangle adds the signed volume of the tetrahedron it makes with the origin.
        // Corners (1,0,0), (0,1,0), (0,0,1) add 1/6; with two of them swapped, -1/6.
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

}  // namespace

bool isClosedSurface(const Mesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return false;
    const std::vector<std::uint32_t> place = places(mesh);
    // How often each edge is run along from its first place to its second.
    std::unordered_map<std::uint64_t, int> runs;
    const auto edge = [](std::uint32_t from, std::uint32_t to) {
        // The start goes in the upper half and the end in the lower, so 2 to 5 and 5 to 2 are
        // different keys.
        return (std::uint64_t{from} << 32) | to;
    };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const std::uint32_t a = mesh.indices[i + k], b = mesh.indices[i + (k + 1) % 3];
            if (a >= place.size() || b >= place.size()) return false;
            // An edge between two vertices at one place has no length, and counting it would look
            // like an open border.
            if (place[a] != place[b]) ++runs[edge(place[a], place[b])];
        }
    }
    const bool sealed = std::all_of(runs.begin(), runs.end(), [&](const auto& run) {
        // Swapping the halves gives the same edge run the other way. Each direction must occur
        // exactly once: a missing one is a hole, a second one a third triangle or a neighbour
        // wound the wrong way.
        const auto back = runs.find((run.first << 32) | (run.first >> 32));
        return run.second == 1 && back != runs.end() && back->second == 1;
    });
    // The volume is taken only once sealed, when the loop above has checked every index. It turns
    // down a surface wound inside out, which passes the edge test too.
    return sealed && enclosedVolume(mesh) > 0;
}

GlMesh::GlMesh(const Mesh& mesh)
    : vertexArray_(generateGl<GlVertexArray>(glGenVertexArrays)),
      vertices_(generateGl<GlBuffer>(glGenBuffers)),
      indices_(generateGl<GlBuffer>(glGenBuffers)),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())),
      contents_(freshContents()),
      flatFaces_(mesh.joints.empty() ? flatFacePlanes(mesh, kMostFlatFaces) : std::vector<Vec4>{}),
      closed_(isClosedSurface(mesh)) {
    const std::vector<Vertex> vertices = packed(mesh, boundsLow_, boundsHigh_);
    // Bound before the index buffer, because the vertex array records that binding.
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
    // Unbound so that a later index buffer binding elsewhere cannot replace this mesh's own.
    glBindVertexArray(0);
}

void GlMesh::update(const Mesh& mesh) {
    const std::vector<Vertex> vertices = packed(mesh, boundsLow_, boundsHigh_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    // Writes into the storage the constructor allocated, so the mesh must not have more vertices
    // than it had then.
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
