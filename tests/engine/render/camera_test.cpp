/*
 * Checks how a camera converts between screen points, world points and rays, and which camera
 * counts as the main one. The pose tests place a camera through the fixture and compare its
 * conversions with each other and with its own transform, so they hold for any pose. The plain
 * tests below use an unrotated camera to pin down absolute angles and the signs of the axes, and a
 * small loaded scene for the lookup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app.h"
#include "engine/render.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Pose {
    Vec3 position;
    Vec3 euler;
};

class CameraMaths : public ::testing::TestWithParam<Pose> {
  protected:
    Camera& placedCamera() {
        GameObject& eye = engine.scene().createObject("Eye");
        eye.transform().setPosition(GetParam().position);
        eye.transform().setEulerAngles(GetParam().euler);
        Camera& camera = eye.add<Camera>();
        // A near plane away from zero makes the ray's origin differ from the camera's position,
        // which the centre test relies on.
        camera.nearClipPlane = 0.25f;
        return camera;
    }
    Vec2 screenCentre() {
        return {static_cast<float>(engine.engine().app().screenWidth() / 2),
                static_cast<float>(engine.engine().app().screenHeight() / 2)};
    }
    TestEngine engine;
};

TEST_P(CameraMaths, TheRayThroughTheCentreStartsOnTheNearPlaneAndLooksForward) {
    Camera& camera = placedCamera();
    const Vec3 forward = camera.transform().forward();
    const Ray ray = camera.screenPointToRay(screenCentre());
    expectNear(ray.direction, forward);
    expectNear(ray.origin, GetParam().position + forward * 0.25f);
    expectNear(camera.screenToWorldPoint(Vec3{screenCentre(), camera.nearClipPlane}), ray.origin);
}

TEST_P(CameraMaths, ScreenAndWorldPointsConvertBothWays) {
    Camera& camera = placedCamera();
    // The points are a corner on the near plane, the opposite corner, one inside and one off the
    // 1280 x 720 screen, so a conversion that clamped to the screen would fail.
    for (const Vec3 screen :
         {Vec3{0, 0, 0.25f}, Vec3{1280, 720, 5}, Vec3{100, 650, 12.5f}, Vec3{-40, 900, 3}}) {
        const Vec3 world = camera.screenToWorldPoint(screen);
        // Looser than the default, since screen coordinates run to hundreds and float rounding
        // grows with them.
        expectNear(camera.worldToScreenPoint(world), screen, 2e-3f);
        const Ray ray = camera.screenPointToRay(screen);
        // With a direction of length one, the cross product's length is the point's distance from
        // the ray's line.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, world - ray.origin)), 0, 1e-3f)
            << "the point is not on the ray through its screen position";
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraMaths,
                         ::testing::Values(Pose{{0, 0, 0}, {0, 0, 0}},
                                           Pose{{3, 1.6f, -2}, {0, 90, 0}},
                                           Pose{{-5, 2, 7}, {30, 200, 0}},
                                           Pose{{0, 10, 0}, {89, 45, 10}}));

TEST(CameraView, TheEdgesOfTheScreenLieAtHalfTheFieldOfView) {
    TestEngine engine;
    Camera& camera = engine.scene().createObject("Eye").add<Camera>();
    camera.fieldOfView = 60;
    const float top = angle(camera.screenPointToRay(Vec2{640, 720}).direction, axis::forward);
    const float right = angle(camera.screenPointToRay(Vec2{1280, 360}).direction, axis::forward);
    // At the middle of the top edge only the vertical half-angle counts: 60 / 2 = 30.
    EXPECT_NEAR(top, 30, 1e-3f);
    // Wider than tall: the horizontal half-angle follows from the screen's aspect.
    EXPECT_NEAR(right, std::atan(std::tan(30 * kDegToRad) * 1280.0f / 720.0f) * kRadToDeg, 1e-3f);
    // The angles above carry no sign, so a mirrored picture would pass them; these two checks
    // would not.
    EXPECT_GT(camera.screenPointToRay(Vec2{1280, 360}).direction.x, 0) << "right is not +x";
    EXPECT_GT(camera.screenPointToRay(Vec2{640, 720}).direction.y, 0) << "up is not +y";
}

TEST(CameraView, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: Untagged
    components:
      - Camera: {}
  - name: Head
    tag: MainCamera
    components:
      - Camera: {}
)");
    Camera& head = engine.get<Camera>("@Head");
    EXPECT_EQ(&camera::main(engine.scene()), &head);
    head.setEnabled(false);
    // The untagged camera is still enabled here, and must not step in for the tagged one.
    EXPECT_EQ(camera::findMain(engine.scene()), nullptr);
    EXPECT_THROW(camera::main(engine.scene()), MissingReference);
    // Enabled again first, so that only the inactive object can explain the null that follows.
    head.setEnabled(true);
    engine.object("@Head").setActive(false);
    EXPECT_EQ(camera::findMain(engine.scene()), nullptr);
}

}  // namespace
}  // namespace velmora
