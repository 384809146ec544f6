#pragma once
// The reach of each lamp as a closed shape around it, drawn into the stencil buffer after
// the depths are in: a pixel's bit for a lamp is set when its front surface lies inside
// the lamp's shape, so the lit pass can leave the lamp out of every other pixel, where it
// adds exactly nothing. A shape wholly contains what its lamp reaches: a room lamp's
// sphere of its range, a spot's cone out to its range.

#include <array>
#include <optional>
#include <vector>

#include "engine/mesh.h"
#include "engine/render.h"
#include "platform/render/gl_mesh.h"
#include "platform/render/gl_program.h"
#include "platform/render/render_stats.h"

namespace velmora {

// A lamp's shape in the world.
struct LightVolume {
    bool cone;   // else the sphere's shape
    Mat4 model;  // from the unit shape
    Vec3 centre;
    float radius;  // of a sphere around every corner of the shape
    // A cone's corners, the ways its faces face and its edges run. None for the
    // sphere's shape, which the range tests better.
    std::vector<Vec3> corners;
    std::vector<Vec3> faceNormals;
    std::vector<Vec3> edges;
};
// Whether a box (its corners, as placed) lies wholly outside a cone's shape, so that
// nothing of it is lit by the lamp: some face of either has the other wholly beyond it.
bool lightVolumeMisses(const LightVolume& volume, const std::array<Vec3, 8>& corners);
// Null for a directional lamp, which reaches everywhere.
std::optional<LightVolume> lightVolumeOf(const Light& light);

// The unit shapes: a polyhedron around the sphere of radius 1, and a pyramid from the
// origin down +z around the cone whose radius is 1 at z = 1, closed there.
Mesh sphereVolumeMesh();
Mesh coneVolumeMesh();

class LightVolumes {
  public:
    static constexpr int kBits = 8;
    LightVolumes();
    struct Marked {
        const LightVolume* volume;
        int bit;
    };
    // Into the bound target, whose depths are those of the surfaces in front: each
    // surface inside a volume gets its bit, every other one has it clear (it starts
    // clear). Leaves the stencil test on, writing nothing.
    void mark(const Mat4& viewProjection, const std::vector<Marked>& volumes, RenderStats& stats);

  private:
    GlProgram program_;
    GLint model_, viewProjection_;
    GlMesh sphere_, cone_;
};

}  // namespace velmora
