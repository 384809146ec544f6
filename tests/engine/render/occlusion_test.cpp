// What the walls hide: spheres behind, beside, before and through gaps in plain
// surfaces, from an eye at the origin looking along +z.
#include "platform/render/occlusion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/mesh.h"
#include "platform/render/view.h"

namespace velmora {
namespace {

struct Piece {
    const char* mesh;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float yaw = 0;  // degrees about y
};

// A wall 4 wide and 3 high, 5 ahead.
const Piece kWall{"box", {0, 0, 5}, {4, 3, 0.2f}};

Mat4 placed(const Piece& piece) {
    return glm::translate(Mat4(1), piece.position) * glm::mat4_cast(euler(Vec3{0, piece.yaw, 0})) *
           glm::scale(Mat4(1), piece.scale);
}

OcclusionBuffer occludedBy(const std::vector<Piece>& pieces,
                           OccluderFaces faces = OccluderFaces::Front) {
    const Mat4 projection = glm::perspective(60 * kDegToRad, 16.0f / 9.0f, 0.3f, 100.0f);
    OcclusionBuffer buffer;
    buffer.begin(projection * viewMatrixFrom(Vec3{0, 0, 0}, Quat{1, 0, 0, 0}), Vec3{0, 0, 0},
                 faces);
    for (const Piece& piece : pieces) {
        const auto mesh = makeBuiltinMesh(piece.mesh);
        buffer.addOccluder(mesh->positions, mesh->indices, placed(piece));
    }
    return buffer;
}

TEST(Occlusion, HidesOnlyWhatLiesWhollyBehindASurfaceFacingTheEye) {
    const struct {
        const char* what;
        std::vector<Piece> pieces;
        Vec3 centre;
        float radius;
        bool shows;
        OccluderFaces faces = OccluderFaces::Front;
    } cases[] = {
        {"with nothing in the way", {}, {0, 0, 8}, 0.5f, true},
        {"behind the wall", {kWall}, {0, 0, 8}, 0.5f, false},
        {"before the wall", {kWall}, {0, 0, 3}, 0.5f, true},
        {"behind it but past its edge", {kWall}, {4, 0, 8}, 0.5f, true},
        // The wall's edge reaches x = 3.2 at that depth.
        {"peeking past its edge", {kWall}, {3.5f, 0, 8}, 0.5f, true},
        // Smaller than a cell and between the centres of two, just past the wall's near
        // edge, whose own cell's centre the wall covers.
        {"a speck just past its edge", {kWall}, {3.2716f, 0, 8}, 0.001f, true},
        {"larger than what the wall hides", {kWall}, {0, 0, 8}, 3, true},
        {"reaching behind the eye", {kWall}, {0, 0, 0.5f}, 1, true},
        {"behind a doorway between two walls",
         {{"box", {-1.75f, 0, 5}, {2.5f, 3, 0.2f}}, {"box", {1.75f, 0, 5}, {2.5f, 3, 0.2f}}},
         {0, 0, 8},
         0.3f,
         true},
        {"behind a crack between two walls",
         {{"box", {-1.255f, 0, 5}, {2.5f, 3, 0.2f}}, {"box", {1.255f, 0, 5}, {2.5f, 3, 0.2f}}},
         {0, 0, 8},
         0.3f,
         true},
        {"behind a quad facing the eye", {{"quad", {0, 0, 5}, {4, 3, 1}}}, {0, 0, 8}, 0.5f, false},
        // The renderer does not draw a back face, so what is behind it shows.
        {"behind a quad turned away", {{"quad", {0, 0, 5}, {4, 3, 1}, 180}}, {0, 0, 8}, 0.5f, true},
        // The shadow map's view draws back faces too.
        {"behind a quad turned away, where both faces are drawn",
         {{"quad", {0, 0, 5}, {4, 3, 1}, 180}},
         {0, 0, 8},
         0.5f,
         false,
         OccluderFaces::Both},
        // A corridor's side wall, from behind the eye to far ahead, to the right.
        {"beyond a side wall that reaches behind the eye",
         {{"box", {1.5f, 0, 5}, {0.2f, 3, 20}}},
         {4, 0, 8},
         0.5f,
         false},
        {"down the corridor beside that wall",
         {{"box", {1.5f, 0, 5}, {0.2f, 3, 20}}},
         {0.5f, 0, 8},
         0.5f,
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(occludedBy(c.pieces, c.faces).mayShow(c.centre, c.radius), c.shows) << c.what;
    }
}

// A box is hidden only where every face of it toward the eye is, however far the square
// around it on screen reaches past the walls, and even where it reaches behind the eye.
TEST(Occlusion, TellsABoxByItsFacesTowardTheEye) {
    // A near wall on the left and a far one on the right, overlapping on screen, and a
    // plank running away behind the near one and on behind the far one: the square
    // around it takes in cells where only the far wall stands, well behind its near end.
    const Piece nearWall{"box", {-1.5f, 0, 5}, {3.5f, 3, 0.2f}};
    const Piece farWall{"box", {3.5f, 0, 20}, {9, 12, 0.2f}};
    const Piece plank{"box", {0.5f, 0, 33}, {0.2f, 0.2f, 54.45f}, 7.386f};
    // A floor under the eye and a slab below it, both reaching behind the eye.
    const Piece floor{"box", {0, -1, 2}, {12, 0.2f, 16}};
    const Piece slab{"box", {0, -3, 2}, {8, 0.2f, 12}};
    const struct {
        const char* what;
        std::vector<Piece> occluders;
        Piece tested;
        bool shows;
    } cases[] = {
        {"a plank behind two walls", {nearWall, farWall}, plank, false},
        {"that plank with the far wall gone", {nearWall}, plank, true},
        {"a slab under a floor, reaching behind the eye", {floor}, slab, false},
        {"that slab under a floor with a gap",
         {{"box", {-3.5f, -1, 2}, {5, 0.2f, 16}}, {"box", {3.5f, -1, 2}, {5, 0.2f, 16}}},
         slab,
         true},
    };
    // The built-in box's corners.
    const Vec3 low{-0.5f, -0.5f, -0.5f}, high{0.5f, 0.5f, 0.5f};
    for (const auto& c : cases) {
        EXPECT_EQ(occludedBy(c.occluders).mayShow(placed(c.tested), low, high), c.shows) << c.what;
    }
}

}  // namespace
}  // namespace velmora
