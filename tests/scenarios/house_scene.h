#pragma once
// The real game scene with the hunter held at her start, for tests of what the house does
// where a player walks: the player's body is stood where a player would be and the test
// reads what followed.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation.h"
#include "engine/app.h"
#include "engine/input.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

class HouseScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.loadScene("Scen");
        engine.object("@Mom").setActive(false);
        engine.step();
    }
    // Stands the player's body at `where` (its centre, 0.9 above the floor) and lets the
    // physics notice.
    void standAt(Vec3 where) {
        engine.object("@Player").transform().setPosition(where);
        engine.step(3);
    }
    // A finger down in the middle of the screen for a frame, then lifted.
    void tapMiddle() { engine.tap(engine.screenMiddle()); }
    bool exists(const std::string& path) { return bool(engine.scene().findPath(path)); }
    bool active(const std::string& path) { return engine.object(path).activeInHierarchy(); }
    bool playing(const std::string& path, const std::string& clip) {
        return engine.get<Animation>(path).isPlaying(clip);
    }
    bool warned() {
        for (const Log::Line& line : engine.log().lines()) {
            if (line.level != Log::Level::Debug) return true;
        }
        return false;
    }

    TestEngine engine;
};

}  // namespace velmora::testing
