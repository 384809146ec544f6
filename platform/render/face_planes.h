#pragma once
// The planes of a mesh made of a few flat faces (a box, a quad): a lamp lights such a
// face only from in front, and only a face the eye sees from in front is drawn, so a
// lamp behind every face the eye sees (in the next room, behind a wall) lights nothing
// of it.

#include <cstddef>
#include <vector>

#include "engine/mesh.h"

namespace velmora {

// The planes its faces lie in (normal xyz and offset w: a point p lies in front of a plane
// when dot(xyz, p) + w > 0), if every vertex has its face's normal and the faces lie in
// at most `most` planes; none otherwise.
std::vector<Vec4> flatFacePlanes(const Mesh& mesh, std::size_t most);

// Whether some plane has both the eye and the lamp in front of it, all in the mesh's own
// space. The lamp is a place (w 1) or the way toward it (w 0).
bool somePlaneFacesBoth(const std::vector<Vec4>& planes, Vec3 eye, Vec4 lamp);

}  // namespace velmora
