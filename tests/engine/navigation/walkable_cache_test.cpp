#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/navigation.h"
#include "tests/support/cache_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// A 20 x 20 floor with a 12-unit wall across it, centred at x `wallX`.
std::string yardWithWallAt(float wallX) {
    return R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [BoxCollider: {size: [20, 1, 20]}]
  - name: Wall
    position: [)" +
           std::to_string(wallX) + R"(, 1, 0]
    components: [BoxCollider: {size: [12, 2, 0.5]}]
)";
}

// Walkable meshes kept between runs in a folder of the test's own.
class WalkableCache : public ::testing::Test {
  protected:
    struct Way {
        float length;
        bool fromCache;
    };
    // From south of the wall's line to north of it, in a fresh engine.
    Way wayAcross(float wallX) {
        TestEngine engine;
        engine.load(yardWithWallAt(wallX));
        engine.engine().navigation().rebuild(engine.scene());
        const std::vector<Vec3> corners =
            engine.engine().navigation().findPath({0, 0, -5}, {0, 0, 5});
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += distance(corners[i - 1], corners[i]);
        return {length, engine.log().contains("read from the cache")};
    }
    size_t filesKept() const { return cache.files().size(); }

    const testing::CacheFolder cache{"velmora-walkable"};
    const std::filesystem::path& folder = cache.path;
};

TEST_F(WalkableCache, TheSameGroundIsReadBackAndChangedGroundIsBuiltAnew) {
    const Way first = wayAcross(0);
    EXPECT_FALSE(first.fromCache);
    EXPECT_GT(first.length, 12);  // round the wall
    EXPECT_EQ(filesKept(), 1u);

    const Way again = wayAcross(0);
    EXPECT_TRUE(again.fromCache);
    EXPECT_EQ(again.length, first.length);

    const Way moved = wayAcross(8);  // the wall now leaves x 0 free
    EXPECT_FALSE(moved.fromCache);
    EXPECT_NEAR(moved.length, 10, 0.3f);
    EXPECT_EQ(filesKept(), 2u);
}

TEST_F(WalkableCache, ADamagedFileIsBuiltAgainInstead) {
    const Way first = wayAcross(0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const auto size = entry.file_size();
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(size / 2));
        file.put('\x5a').put('\xa5');
    }
    const Way after = wayAcross(0);
    EXPECT_FALSE(after.fromCache);
    EXPECT_EQ(after.length, first.length);
    // Cut short, it is no more use.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) std::filesystem::resize_file(entry.path(), 40);
    }
    EXPECT_FALSE(wayAcross(0).fromCache);
}

}  // namespace
}  // namespace velmora
