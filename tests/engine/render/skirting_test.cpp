// The house's skirting as it ships: a board at the foot of every inner face of the walls,
// and its pieces each within a room, so that a room behind a wall leaves its boards
// undrawn with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/mesh.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

struct Box {
    std::string name;
    Vec3 low, high;
    bool holds(Vec3 p) const {
        constexpr float kSlack = 1e-3f;
        return glm::all(glm::greaterThanEqual(p, low - kSlack)) &&
               glm::all(glm::lessThanEqual(p, high + kSlack));
    }
};

// The world boxes round the meshes of the house's objects that `wanted` picks.
template <class Wanted>
std::vector<Box> boxesOf(const Scene& scene, Wanted wanted) {
    std::vector<Box> boxes;
    for (const MeshFilter* filter : scene.findObjectsOfType<MeshFilter>()) {
        const GameObject& object = filter->gameObject();
        if (!filter->mesh || !wanted(object)) continue;
        const Mat4 toWorld = object.transform().localToWorld();
        Box box{object.name(), Vec3(1e30f), Vec3(-1e30f)};
        for (const Vec3& p : filter->mesh->positions) {
            const Vec3 at(toWorld * Vec4(p, 1));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        boxes.push_back(box);
    }
    return boxes;
}

bool isWall(const GameObject& o) {
    return o.name().starts_with("Wall_");
}

TEST(HouseSkirting, LinesTheFootOfEveryInnerWallFaceWithAPieceToARoom) {
    testing::TestEngine engine;
    engine.loadScene("Scen");
    const Scene& scene = engine.scene();
    const std::vector<Box> pieces =
        boxesOf(scene, [](const GameObject& o) { return o.name().starts_with("Skirting"); });
    const std::vector<Box> floors =
        boxesOf(scene, [](const GameObject& o) { return o.tag() == "Terrain"; });
    std::vector<Box> walls = boxesOf(scene, isWall);
    // Those standing on a floor: not the lintels over the doors.
    std::erase_if(walls, [&](const Box& w) {
        return std::none_of(floors.begin(), floors.end(),
                            [&](const Box& f) { return std::abs(f.high.y - w.low.y) < 0.02f; });
    });
    ASSERT_FALSE(pieces.empty());
    ASSERT_FALSE(walls.empty());
    Vec3 houseLow(1e30f), houseHigh(-1e30f);
    for (const Box& w : walls) {
        houseLow = glm::min(houseLow, w.low);
        houseHigh = glm::max(houseHigh, w.high);
    }
    constexpr float kBoardHeight = 0.16f, kBoardThickness = 0.025f;
    for (const Box& wall : walls) {
        const Vec3 size = wall.high - wall.low;
        const int across = size.x > size.z ? 2 : 0;  // the axis the wall's faces look along
        for (const float side : {-1.0f, 1.0f}) {
            // The board in front of the face, halfway along the wall.
            Vec3 board = (wall.low + wall.high) * 0.5f;
            board.y = wall.low.y + kBoardHeight / 2;
            board[across] += side * (size[across] + kBoardThickness) / 2;
            const bool inside =
                board[across] > houseLow[across] && board[across] < houseHigh[across];
            const bool onAFloor = std::any_of(floors.begin(), floors.end(), [&](const Box& f) {
                return std::abs(f.high.y - wall.low.y) < 0.02f &&
                       f.holds({board.x, f.high.y, board.z});
            });
            if (!inside || !onAFloor) continue;
            EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                    [&](const Box& p) { return p.holds(board); }))
                << "no board at the foot of " << wall.name << " at " << board.x << ", " << board.z;
        }
    }
    // A piece reaching across a wall into the next room would be drawn wherever either
    // room is seen.
    for (const Box& piece : pieces) {
        for (const Box& wall : walls) {
            const Vec3 size = wall.high - wall.low;
            const int across = size.x > size.z ? 2 : 0, along = 2 - across;
            const bool crossing = piece.low[across] + 0.05f < wall.low[across] &&
                                  wall.high[across] < piece.high[across] - 0.05f &&
                                  std::min(piece.high[along], wall.high[along]) -
                                          std::max(piece.low[along], wall.low[along]) >
                                      0.5f &&
                                  piece.low.y < wall.high.y && wall.low.y < piece.high.y;
            EXPECT_FALSE(crossing) << piece.name << " reaches across " << wall.name;
        }
    }
}

}  // namespace
}  // namespace velmora
