// Which meshes are made of a few flat faces, and when a lamp can light a face of one that
// the eye sees: only when both stand in front of the same face.
#include "platform/render/face_planes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(FacePlanes, AreFoundOnlyOnMeshesOfFewFlatFaces) {
    const std::shared_ptr<Mesh> box = makeBuiltinMesh("box");
    Mesh roundedCorner = *box;
    roundedCorner.normals[0] = glm::normalize(Vec3{1, 1, 1});
    const struct {
        const char* what;
        Mesh mesh;
        std::size_t most;
        std::size_t planes;
    } cases[] = {
        {"a box", *box, 16, 6},
        {"a quad", *makeBuiltinMesh("quad"), 16, 1},
        {"a plane", *makeBuiltinMesh("plane"), 16, 1},
        {"a sphere", *makeBuiltinMesh("sphere"), 16, 0},
        {"a cylinder, flat only at its ends", *makeBuiltinMesh("cylinder"), 16, 0},
        {"a box with one corner rounded", roundedCorner, 16, 0},
        {"a box, when at most five planes are wanted", *box, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flatFacePlanes(c.mesh, c.most).size(), c.planes) << c.what;
}

TEST(FacePlanes, FaceBothOnlyWhenTheEyeAndTheLampAreInFrontOfTheSameFace) {
    const std::vector<Vec4> box = flatFacePlanes(*makeBuiltinMesh("box"), 16);
    // The eye sees the box's -z face only.
    const Vec3 eye{0, 0, -3};
    const struct {
        const char* what;
        Vec4 lamp;
        bool facesBoth;
    } cases[] = {
        {"a lamp beside the eye", {0.3f, 0, -2, 1}, true},
        {"a lamp behind the box", {0, 0, 3, 1}, false},
        {"a lamp before the +x face only", {3, 0, -0.1f, 1}, false},
        {"a lamp before the +x and -z faces", {3, 0, -3, 1}, true},
        {"a lamp shining from the eye's side", {0, 0, -1, 0}, true},
        {"a lamp shining from behind", {0, 0, 1, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(somePlaneFacesBoth(box, eye, c.lamp), c.facesBoth) << c.what;
}

}  // namespace
}  // namespace velmora
