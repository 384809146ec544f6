#pragma once
// A spot's reach as a closed convex shape: a pyramid around its cone, closed at its range.
// A lamp costs every pixel of each object it is counted for, lit or not, so an object
// the shape misses is left to its other lamps.

#include <array>
#include <optional>
#include <vector>

#include "engine/render.h"

namespace velmora {

// The shape in the world: its corners, the planes of its faces (facing in, their normals
// units: a point p lies inside where dot(plane.xyz, p) + plane.w >= 0 for each), the ways
// its edges run, and the corners each edge joins.
struct LightVolume {
    std::vector<Vec3> corners;
    std::vector<Vec4> facePlanes;
    std::vector<Vec3> edges;
    std::vector<std::array<int, 2>> edgeEnds;
    // For a lamp that shines all round, the ball of its range (centre, radius) inside the
    // cube: where it meets a wall away from the lamp it lights a disc far smaller than the
    // cube's square.
    std::optional<Vec4> ball;
};
// Whether a box (its corners, as placed) lies wholly outside the shape, so that nothing of
// it is lit by the lamp: some face of either has the other wholly beyond it.
bool lightVolumeMisses(const LightVolume& volume, const std::array<Vec3, 8>& corners);
// The corners of where the shape and a box (its corners, as placed) overlap, with a
// millimetre to spare: each one's edges cut to the other's faces. None for a box flat along
// a side, which has no faces to cut to; nothing where they lie apart.
std::optional<std::vector<Vec3>> overlapCorners(const LightVolume& volume,
                                                const std::array<Vec3, 8>& box);
// The corners of a box around what of a ball (centre, radius) lies inside a box (its corners,
// as placed), along the box's own sides; an empty list where they do not meet. None for a
// box whose sides do not meet square, along which the ball's bounds do not separate.
std::optional<std::vector<Vec3>> ballInBoxCorners(Vec4 ball, const std::array<Vec3, 8>& box);
// None for a lamp that is not a spot, or one too wide for a pyramid: their range tests
// them better.
std::optional<LightVolume> lightVolumeOf(const Light& light);
// A shape outside which the lamp gives nothing at all: a spot's pyramid, or the cube around
// a lamp's range; none for a directional lamp, which reaches everywhere.
std::optional<LightVolume> lightReachOf(const Light& light);

}  // namespace velmora
