#pragma once
// Fixed views of the real levels, shared by the golden pictures and the render bench:
// the level as it loads, its main camera moved to a chosen spot (or left at the
// player's start), and the ambient colour a scare leaves behind where a view shows the
// room after it.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

struct FixedView {
    std::string name;
    std::string scene;
    std::optional<Vec3> eye;  // world position of the main camera; none keeps the start
    float yaw = 0;            // degrees, 0 looks north (+z), 90 east
    float pitch = 0;          // degrees, positive looks down
    std::optional<Color> ambient;
};

// Test names and messages show a view by its name.
inline void PrintTo(const FixedView& view, std::ostream* out) {
    *out << view.name;
}

// The start of the house, the kitchen after its scare, the cellar, the mother in the
// beam, a dark corridor, and the attic.
const std::vector<FixedView>& houseViews();

// Loads the view's level, runs its first frame and places the camera. The interface is
// left as the player sees it unless `withInterface` is false (every canvas is hidden).
void showFixedView(TestEngine& engine, const FixedView& view, bool withInterface = true);

}  // namespace velmora::testing
