#pragma once
// Touching things of a 3D menu: fingers put down where the main camera sees a point, and
// taps on the on-screen controls that stand on its boards.

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

inline Vec2 screenPointOf(TestEngine& e, Vec3 world) {
    const Vec3 s = camera::main(e.scene()).worldToScreenPoint(world);
    return {s.x, s.y};
}

// One frame in which a finger begins on each point, then a frame in which all lift.
inline void touch(TestEngine& e, const std::vector<Vec3>& points) {
    Input& input = e.engine().input();
    for (size_t i = 0; i < points.size(); ++i)
        input.pointerDown(int(i), screenPointOf(e, points[i]));
    e.step();
    for (size_t i = 0; i < points.size(); ++i) input.pointerUp(int(i), screenPointOf(e, points[i]));
    e.step();
}

inline void touch(TestEngine& e, Vec3 point) {
    touch(e, std::vector<Vec3>{point});
}

// A player past the first start: the consent question answered and the brightness set,
// so the menu opens on its room.
inline void pastTheFirstStart(TestEngine& e) {
    e.engine().prefs().setInt("GDPRoption", 1);
    e.engine().prefs().setInt("brightnessCalibrated", 1);
}

// A finger on a sign of a 3D menu, where the camera sees its middle.
inline void touchSign(TestEngine& e, const std::string& path) {
    touch(e, e.object(path).transform().position());
}

// A tap on the middle of an on-screen control.
inline void tapControl(TestEngine& e, const std::string& path) {
    const ScreenRect area = rectFrameOf(e.object(path))->screenRect();
    e.tap((area.min + area.max) * 0.5f);
}

// The menu camera's moves between views take a second.
inline void waitForTheMenuCamera(TestEngine& e) {
    e.stepSeconds(1.1f);
}

}  // namespace velmora::testing
