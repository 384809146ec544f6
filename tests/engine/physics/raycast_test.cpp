/*
 * Checks physics queries against colliders placed so that their hit distances can be worked out by
 * hand. The fixture loads one set of boxes for the tests on ray length, layer masks, triggers,
 * moved or disabled objects and malformed rays. The later engine tests build scenes of their own,
 * and one of them writes its rays in the object's local frame and has a shared helper carry them
 * into the world. The last test needs no engine: it gives a camera view to screenPointToRay and
 * checks the ray that comes back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/physics.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

// Unit boxes in a row along +z, some on other layers, and a trigger volume above.
constexpr const char* kRange = R"(
objects:
  - name: Near
    position: [0, 0, 5]
    components: [BoxCollider: {}]
  - name: Far
    tag: far
    position: [0, 0, 10]
    components: [BoxCollider: {}]
  - name: Tappable
    layer: 9
    position: [3, 0, 5]
    components: [BoxCollider: {}]
  - name: Behind
    position: [3, 0, 10]
    components: [BoxCollider: {}]
  - name: NotForRays
    layer: 2
    position: [-3, 0, 5]
    components: [BoxCollider: {}]
  - name: Volume
    position: [0, 3, 5]
    components: [BoxCollider: {isTrigger: true}]
)";

// Each test gets its own fixture object and so its own engine, which keeps moved objects, disabled
// objects and logged lines from reaching the next test.
class Raycasts : public ::testing::Test {
  protected:
    void SetUp() override { engine.load(kRange); }
    Physics& physics() { return engine.engine().physics(); }
    TestEngine engine;
};

TEST_F(Raycasts, LengthsMasksAndTheNearestHit) {
    struct Case {
        const char* what;
        Vec3 origin;
        float length;
        std::uint32_t mask;
        const char* expected;  // "" for no hit
        float distance;
    };
    // A unit box has its near face half a unit before its centre, so the boxes at z = 5 are met at
    // 4.5 and the one at z = 10 at 9.5. The lengths 4.49 and 4.51 lie on either side of the first
    // face.
    const Case cases[] = {
        {"nearest of two in line",
         {0, 0, 0},
         Physics::kInfinity,
         layers::kDefaultRaycast,
         "Near",
         4.5f},
        {"just short of the face", {0, 0, 0}, 4.49f, layers::kDefaultRaycast, "", 0},
        {"just long enough", {0, 0, 0}, 4.51f, layers::kDefaultRaycast, "Near", 4.5f},
        {"layer 9 in the default mask", {3, 0, 0}, 20, layers::kDefaultRaycast, "Tappable", 4.5f},
        {"layer 9 masked out: passes to what is behind",
         {3, 0, 0},
         20,
         layers::bit(0),
         "Behind",
         9.5f},
        {"only layer 9", {3, 0, 0}, 20, layers::bit(9), "Tappable", 4.5f},
        {"Ignore Raycast is skipped by default", {-3, 0, 0}, 20, layers::kDefaultRaycast, "", 0},
        {"Ignore Raycast hit when asked for", {-3, 0, 0}, 20, layers::kAll, "NotForRays", 4.5f},
        {"trigger volumes are hit", {0, 3, 0}, 20, layers::kDefaultRaycast, "Volume", 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // The direction has length 2, yet lengths and distances are expected in world units: Near
        // must report 4.5, not the 2.25 that counting in multiples of the vector would give.
        const bool found = physics().raycast(c.origin, {0, 0, 2}, hit, c.length, c.mask);
        ASSERT_EQ(found, *c.expected != '\0');
        if (!found) continue;
        EXPECT_EQ(hit.gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The rays run along +z, so the distance adds straight onto the start's z, and the face
        // that is met looks back along -z.
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    }
}

// A line cast takes an end point where a ray cast takes a direction. Starting at z = 6 leaves Near
// behind, as its far face is at 5.5. Far's face is at 9.5, so an end at 9.4 falls short and one at
// 9.6 reaches it.
TEST_F(Raycasts, LineCastsStopAtTheirEndAndReportTheTag) {
    RaycastHit hit;
    EXPECT_FALSE(physics().linecast({0, 0, 6}, {0, 0, 9.4f}, hit));
    ASSERT_TRUE(physics().linecast({0, 0, 6}, {0, 0, 9.6f}, hit));
    EXPECT_EQ(hit.tag(), "far");
    ASSERT_TRUE(physics().raycast(Ray{{0, 0, 20}, {0, 0, -1}}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Far");
}

TEST_F(Raycasts, MovedAndDisabledCollidersAreSeenAfterTheNextStep) {
    GameObject& near = engine.object("@Near");
    near.transform().setPosition({0, 0, 2});
    // The step lets the collider follow the new transform before the cast; Near's face is then at
    // 2 - 0.5 = 1.5.
    engine.step(1, Time::kDefaultFixedStep);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // No step runs between this and the next cast, so deactivating has to affect queries at once.
    // The ray then goes on to Far.
    near.setActive(false);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Far");
}

TEST_F(Raycasts, ABadDirectionHitsNothingAndIsReportedOnce) {
    RaycastHit hit;
    const float nan = std::nanf("");
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {nan, 0, 1}, hit));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, hit, nan));
    // The three refused casts must share one log line; a warning for each call would make this
    // count 3.
    int reports = 0;
    for (const auto& line : engine.log().lines())
        reports += line.text.find("ray cast") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// A ray in the frame of the object at `path`, and where it should meet that object.
struct ShapeRay {
    const char* what;
    Vec3 start;      // in the object's own frame
    Vec3 direction;  // likewise
    // In world units, since expectRays applies no scale.
    float distance;  // 0 for no hit
    // Outward, in the object's own frame; not read when no hit is expected.
    Vec3 normal;
};

// Carries each ray into the world with the object's position and rotation, casts it and compares
// the hit there. Scale is left out, so rays for a scaled object are written in world units around
// its centre.
void expectRays(TestEngine& engine, const std::string& path, std::span<const ShapeRay> rays) {
    const Transform& shape = engine.object(path).transform();
    const auto world = [&](Vec3 local) { return shape.position() + shape.rotation() * local; };
    // Directions and normals are turned but not shifted; adding the position would bend them.
    const auto axis = [&](Vec3 local) { return shape.rotation() * local; };
    for (const ShapeRay& c : rays) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found =
            engine.engine().physics().raycast(world(c.start), axis(c.direction), hit, 100);
        ASSERT_EQ(found, c.distance > 0);
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Directions need not have unit length, so this one is normalised before the distance is
        // applied. For the box's slanting ray, {3, 0, 4} becomes {0.6, 0, 0.8}, and 5 units from
        // {-4, 0, -3} end at {-1, 0, 1}, on the side.
        const Vec3 along = glm::normalize(c.direction);
        EXPECT_LT(glm::length(hit.point - world(c.start + along * c.distance)), 1e-4f);
        EXPECT_LT(glm::length(hit.normal - axis(c.normal)), 1e-4f);
    }
}

// A turned and tilted box, a scaled ball and a turned capsule, met exactly on their
// surfaces (a capsule on its middle and on its ends' shoulders), missed just beside them
// and not met from inside (as Bullet's own ray test has it).
TEST(ExactRays, MeetBoxesBallsAndCapsulesOnTheirSurfaces) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: Box
    position: [1, 2, 3]
    rotation: [20, 30, 0]
    components: [BoxCollider: {size: [2, 2, 4]}]
  - name: Ball
    position: [1, 40, 3]
    scale: [2, 2, 2]
    components: [SphereCollider: {radius: 0.75}]
  - name: Capsule
    position: [1, -40, 3]
    rotation: [20, 30, 0]
    components: [CapsuleCollider: {radius: 0.5, height: 3}]
)");
    // The box reaches 1, 1 and 2 units from its centre along x, y and z, so the ray at z = 2.05
    // passes 0.05 beyond its end.
    const ShapeRay boxRays[] = {
        {"head on to the side", {-5, 0, 0}, {1, 0, 0}, 4, {-1, 0, 0}},
        {"head on to the end", {0, 0, 6}, {0, 0, -1}, 4, {0, 0, 1}},
        {"off centre onto the top", {0.5f, 4, -1.5f}, {0, -1, 0}, 3, {0, 1, 0}},
        {"slanting onto the side", {-4, 0, -3}, {3, 0, 4}, 5, {-1, 0, 0}},
        {"just beside the end", {-5, 0, 2.05f}, {1, 0, 0}, 0, {}},
        {"from inside", {0, 0, 0}, {1, 0, 0}, 0, {}},
        {"away from it", {-5, 0, 0}, {-1, 0, 0}, 0, {}},
    };
    expectRays(engine, "@Box", boxRays);
    // The scale makes the radius 0.75 * 2 = 1.5. At height 0.9 the surface is at x = -sqrt(1.5² -
    // 0.9²) = -1.2, which is 3.8 from the start, and the normal is {-1.2, 0.9, 0} / 1.5.
    const ShapeRay ballRays[] = {
        {"head on", {-5, 0, 0}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
        {"glancing", {-5, 0.9f, 0}, {1, 0, 0}, 3.8f, {-0.8f, 0.6f, 0}},
        {"just beside", {-5, 1.55f, 0}, {1, 0, 0}, 0, {}},
        {"from inside", {0, 0.5f, 0}, {1, 0, 0}, 0, {}},
        {"away from it", {-5, 0, 0}, {-1, 0, 0}, 0, {}},
    };
    expectRays(engine, "@Ball", ballRays);
    // The height of 3 includes the round ends, whose centres lie at y = 1 and -1. A ray at 1.3
    // passes 0.3 above the upper centre and meets the surface at x = -sqrt(0.5² - 0.3²) = -0.4, a
    // distance of 4.6.
    const ShapeRay capsuleRays[] = {
        {"onto the middle", {-5, 0, 0}, {1, 0, 0}, 4.5f, {-1, 0, 0}},
        {"slanting onto the middle", {-4, 0, -3}, {4, 0, 3}, 4.5f, {-0.8f, 0, -0.6f}},
        {"onto the end", {0, 6, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"onto the end's shoulder", {-5, 1.3f, 0}, {1, 0, 0}, 4.6f, {-0.8f, 0.6f, 0}},
        {"just past the end", {-5, 1.55f, 0}, {1, 0, 0}, 0, {}},
        {"from inside", {0, 0.9f, 0}, {0, 0, 1}, 0, {}},
        {"away from it", {-5, 0, 0}, {-1, 0, 0}, 0, {}},
    };
    expectRays(engine, "@Capsule", capsuleRays);
}

TEST(MeshColliders, CollideWithTheirMeshAndAreLeftOutWithoutOne) {
    TestEngine engine;
    GameObject& ground = engine.scene().createObject("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.transform().setLocalScale({2, 1, 2});
    auto quad = std::make_shared<Mesh>();
    quad->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Both triangles are wound so that the cross product of their edges points to +y, towards the
    // rays coming down.
    quad->indices = {0, 2, 1, 0, 3, 2};
    ground.add<MeshFilter>().mesh = Asset<Mesh>(quad, "quad");
    ground.add<MeshCollider>();
    engine.scene().createObject("Bare").add<MeshCollider>();
    EXPECT_TRUE(engine.log().contains("@Bare: MeshCollider has no mesh"));

    RaycastHit hit;
    // From y = 5 down to the ground at -1 is 6 units. The point x = z = 1.5 is outside the
    // unscaled quad, which ends at 1, but inside the scaled one, which ends at 2.
    ASSERT_TRUE(engine.engine().physics().raycast({1.5f, 5, 1.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject().name(), "Ground");
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
    // The scale widens the quad to 4 x 4: just outside it is open air.
    EXPECT_FALSE(engine.engine().physics().raycast({2.1f, 5, 0}, {0, -1, 0}, hit));
}

TEST(ScreenRays, PassThroughThePixelFromTheNearPlane) {
    CameraView view;
    view.position = {0, 1, 0};
    view.verticalFieldOfView = 90;
    view.aspect = 2;
    view.nearClip = 0.5f;
    view.screenSize = {200, 100};
    struct Case {
        Vec2 pixel;
        Quat rotation;
        Vec3 direction;  // before normalising
    };
    // With a 90 degree view the half height one unit ahead is tan 45° = 1, and the aspect of 2
    // makes the half width 2. Pixel {200, 100} is therefore the upper right corner, {2, 1, 1}, and
    // {0, 0} the lower left. The turn by 90 degrees about y takes +z to +x.
    const Case cases[] = {
        {{100, 50}, Quat{1, 0, 0, 0}, {0, 0, 1}}, {{200, 100}, Quat{1, 0, 0, 0}, {2, 1, 1}},
        {{0, 0}, Quat{1, 0, 0, 0}, {-2, -1, 1}},  {{100, 50}, euler(0, 90, 0), {1, 0, 0}},
        {{100, 100}, euler(0, 90, 0), {1, 1, 0}},
    };
    for (const Case& c : cases) {
        view.rotation = c.rotation;
        const Ray ray = screenPointToRay(view, c.pixel);
        const Vec3 expected = glm::normalize(c.direction);
        EXPECT_NEAR(glm::length(ray.direction - expected), 0, 1e-5f)
            << c.pixel.x << "," << c.pixel.y;
        // The origin lies on the near plane, along the same line.
        EXPECT_NEAR(glm::dot(ray.origin - view.position, c.rotation * axis::forward), 0.5f, 1e-5f);
        // The dot product fixes only the depth along the view direction; a zero cross product also
        // puts the origin on the line from the camera along the ray.
        EXPECT_NEAR(glm::length(glm::cross(ray.origin - view.position, ray.direction)), 0, 1e-5f);
    }
}

}  // namespace
}  // namespace velmora
