// Models that move: node animations turned into clips, and skins bending meshes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/model.h"
#include "platform/animation/clip_file.h"
#include "platform/model/gltf_model.h"
#include "tests/engine/render/drawing_engine.h"
#include "tests/support/glb.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::GlbBuilder;
using testing::TestEngine;

constexpr float kHalf = 0.70710678f;

// What a fixture's parts may be made to get wrong.
struct Faults {
    std::string firstTimes = "0, 1";
    std::string interpolation = "CUBICSPLINE";
    int target = 1;
    float lastX = 2;
    int extraJoint = 0;
    float firstWeight = 1;
    int inverseBinds = 2;
};

// "Root" holds "Arm" (translation LINEAR, rotation STEP, scale CUBICSPLINE over one
// second, animation "swing") and "Hand" below it (rotation LINEAR, a quarter turn about
// the file's z). "Body" is a mesh skinned to "Hip" and "Knee", one unit above the hip,
// which the file turns a quarter about z: vertex 0 at the hip follows the hip, vertices
// 1 and 2 two units up follow the knee wholly and by half.
std::string fixture(const Faults& f = {}) {
    GlbBuilder b;
    const int times = b.floats({0, 1}, "SCALAR", 1);
    const int badTimes = b.floats({0, 0}, "SCALAR", 1);
    const int moves = b.floats({0, 0, 0, f.lastX, 4, 6}, "VEC3", 3);
    const int turns = b.floats({0, 0, 0, 1, 0, kHalf, 0, kHalf}, "VEC4", 4);
    const int rolls = b.floats({0, 0, 0, 1, 0, 0, kHalf, kHalf}, "VEC4", 4);
    // In-tangent, value, out-tangent per key; the first key leaves rising in x.
    const int grows = b.floats({0, 0, 0, 1, 1, 1, 4, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0, 0}, "VEC3", 3);
    const int positions = b.floats({0, 0, 0, 0, 2, 0, 0, 2, 0}, "VEC3", 3);
    const int joints = b.joints({0, 0, 0, 0, 1, std::uint8_t(f.extraJoint), 0, 0, 0, 1, 0, 0});
    const int weights = b.floats({f.firstWeight, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}, "VEC4", 4);
    std::vector<float> binds = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    binds.resize(size_t(16 * f.inverseBinds));
    const int inverseBinds = b.floats(binds, "MAT4", 16);
    const std::string input =
        f.firstTimes == "0, 1" ? std::to_string(times) : std::to_string(badTimes);
    const auto id = [](int i) { return std::to_string(i); };
    return b.file(R"(
  "scene": 0,
  "scenes": [{"nodes": [0, 3, 4]}],
  "nodes": [
    {"name": "Root", "children": [1]},
    {"name": "Arm", "children": [2]},
    {"name": "Hand"},
    {"name": "Body", "mesh": 0, "skin": 0, "translation": [5, 0, 0]},
    {"name": "Hip", "children": [5]},
    {"name": "Knee", "translation": [0, 1, 0], "rotation": [0, 0, 0.70710678, 0.70710678]}
  ],
  "meshes": [{"name": "body", "primitives": [{"attributes":
      {"POSITION": )" +
                  id(positions) + R"(, "JOINTS_0": )" + id(joints) + R"(, "WEIGHTS_0": )" +
                  id(weights) + R"(}}]}],
  "skins": [{"joints": [4, 5], "inverseBindMatrices": )" +
                  id(inverseBinds) + R"(}],
  "animations": [{"name": "swing",
    "samplers": [{"input": )" +
                  input + R"(, "output": )" + id(moves) + R"(},
                 {"input": )" +
                  id(times) + R"(, "output": )" + id(turns) +
                  R"(, "interpolation": "STEP"},
                 {"input": )" +
                  id(times) + R"(, "output": )" + id(grows) + R"(, "interpolation": ")" +
                  f.interpolation + R"("},
                 {"input": )" +
                  id(times) + R"(, "output": )" + id(rolls) + R"(}],
    "channels": [{"sampler": 0, "target": {"node": )" +
                  id(f.target) +
                  R"(, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 1, "path": "rotation"}},
                 {"sampler": 2, "target": {"node": 1, "path": "scale"}},
                 {"sampler": 3, "target": {"node": 2, "path": "rotation"}}]}]
)");
}

class ModelMotion : public ::testing::Test {
  protected:
    ModelMotion() {
        std::filesystem::create_directories(dir);
        addModels(engine);
    }
    // Models are read from the test's own folder.
    void addModels(TestEngine& into) {
        into.engine().assets().addLoader<Model>(
            [this](const std::string& name) { return readGltfModel(dir / (name + ".glb"), name); });
    }
    ~ModelMotion() override { std::filesystem::remove_all(dir); }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / (name + ".glb"), std::ios::binary) << bytes;
    }
    std::shared_ptr<const Model> model(const std::string& name) {
        return engine.engine().assets().load<Model>(name);
    }
    AnimationClip clipFile(const std::string& text) {
        return parseAnimationClip(text, "swing.yaml",
                                  [this](const std::string& name) { return model(name); });
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora_motion_" + std::to_string(getpid()));
    TestEngine engine;
};

const AnimationTrack& trackOf(const AnimationClip& clip, const std::string& path,
                              AnimationTrack::Property property) {
    for (const AnimationTrack& t : clip.tracks) {
        if (t.path == path && t.property == property) return t;
    }
    throw std::runtime_error("no track " + path);
}

TEST_F(ModelMotion, ChannelsSampleAsTheirInterpolationSaysInTheEngineAxes) {
    write("rig", fixture());
    const AnimationClip& swing = *model("rig")->animations.at(0);
    EXPECT_EQ(swing.name, "swing");
    EXPECT_FLOAT_EQ(swing.length, 1);
    using P = AnimationTrack::Property;
    // A quarter of a quarter turn: half-angle of a sixteenth of a half turn.
    const float s = std::sin(3.14159265f / 16), c = std::cos(3.14159265f / 16);
    const struct {
        const char* path;
        P property;
        float time;
        Vec4 expected;
        const char* why;
    } cases[] = {
        {"Root/Arm", P::LocalPosition, 0.5f, {-1, 2, 3, 0}, "linear, mirrored in x"},
        {"Root/Arm", P::LocalPosition, 3, {-2, 4, 6, 0}, "held after the last key"},
        {"Root/Arm", P::LocalOrientation, 0.99f, {0, 0, 0, 1}, "a step holds the key before"},
        {"Root/Arm", P::LocalOrientation, 1, {0, -kHalf, 0, kHalf}, "a step, mirrored"},
        {"Root/Arm", P::LocalScale, 0.5f, {2.5f, 2, 2, 0}, "a cubic spline follows its slopes"},
        {"Root/Arm/Hand", P::LocalOrientation, 0.25f, {0, 0, -s, c}, "a slerp, not a lerp"},
    };
    for (const auto& k : cases) {
        const Vec4 got = trackOf(swing, k.path, k.property).sample(k.time);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], k.expected[i], 1e-4) << k.why;
    }
}

TEST_F(ModelMotion, AClipFileTakesTheAnimationAndMovesTheModelsNodesWithItsOwnEvents) {
    write("rig", fixture());
    const auto clip = std::make_shared<AnimationClip>(clipFile(R"(
name: reach
model: rig
animation: swing
length: 2
wrapMode: loop
events:
  - {time: 1.5, function: Strike}
)"));
    EXPECT_EQ(clip->name, "reach");
    EXPECT_FLOAT_EQ(clip->length, 2) << "the game's timing, not the file's";
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_FLOAT_EQ(clipFile("model: rig\nanimation: swing\n").length, 1);

    engine.load("objects:\n  - {name: Figure, model: rig}\n");
    Animation& player = engine.object("@Figure").add<Animation>();
    player.addClip(clip);
    player.play("reach");
    player.advance(0.5f);
    const Vec3 arm = engine.object("@Figure/Root/Arm").transform().localPosition();
    EXPECT_NEAR(arm.x, -1, 1e-4);
    EXPECT_NEAR(arm.z, 3, 1e-4);
}

TEST_F(ModelMotion, ASkinBendsItsMeshWithTheJointsWhereverTheyAre) {
    write("rig", fixture());
    engine.load("objects:\n  - {name: Figure, model: rig, position: [10, 0, 0]}\n");
    GameObject& body = engine.object("@Figure/Body");
    const Mesh& bind = *body.get<MeshFilter>().mesh;
    const auto world = [&](const Mesh& bent, int v) {
        return Vec3(body.transform().localToWorld() * Vec4(bent.positions[size_t(v)], 1));
    };
    // The file's quarter turn left about z turns right in the mirrored engine; the
    // body's own placement is no part of where a skin puts it.
    const Vec3 expected[] = {{10, 0, 0}, {11, 1, 0}, {10.5f, 1.5f, 0}};
    const std::shared_ptr<const Mesh> bent = body.get<Skin>().pose(bind);
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(glm::distance(world(*bent, v), expected[v]), 0, 1e-4) << "vertex " << v;
    }
    EXPECT_EQ(bind.positions[1], (Vec3{0, 2, 0})) << "the modelled mesh stays as it was";

    engine.object("@Figure/Hip/Knee").transform().setLocalRotation(Quat(1, 0, 0, 0));
    EXPECT_NEAR(glm::distance(world(*body.get<Skin>().pose(bind), 2), Vec3(10, 2, 0)), 0, 1e-4);
}

TEST_F(ModelMotion, ABadAnimationOrSkinIsRefusedNamingTheFileAndTheFault) {
    const struct {
        Faults faults;
        std::string says;
    } cases[] = {
        {{.firstTimes = "0, 0"}, "animation swing has key times that are not finite, rising"},
        {{.interpolation = "BOUNCY"}, "animation swing has an interpolation 'BOUNCY'"},
        {{.interpolation = "LINEAR"}, "animation swing has 6 values for 2 key times"},
        {{.target = 9}, "animation swing refers to node 9, which is not in the scene"},
        {{.lastX = NAN}, "animation swing has a value that is not finite"},
        {{.extraJoint = 2}, "mesh body.0 names joint 2 of a skin of 2"},
        {{.firstWeight = -1}, "mesh body.0 has a vertex whose weights are not positive"},
        {{.inverseBinds = 1}, "skin 0 has 1 inverse bind matrices for 2 joints"},
    };
    for (const auto& c : cases) {
        write("bad", fixture(c.faults));
        const std::string message = engine.refusal("objects:\n  - name: Fine\n  - model: bad\n");
        EXPECT_TRUE(message.starts_with("test.yaml:3:")) << message;
        EXPECT_NE(message.find("bad.glb: " + c.says), std::string::npos) << message;
    }
    write("rig", fixture());
    const std::string message = engine.refusal("objects:\n  - model: rig\n    node: Body\n");
    EXPECT_NE(message.find("rig.glb: node 'Body' bends with a skin"), std::string::npos) << message;
    try {
        clipFile("model: rig\nanimation: dance\n");
        ADD_FAILURE() << "a clip of an animation the model lacks";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("swing.yaml:2:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("model rig has no animation 'dance'"),
                  std::string::npos);
    }
}

// A glowing square, both ways round, skinned wholly to "Bone".
std::string glowingSquare() {
    GlbBuilder b;
    std::vector<float> positions;
    const float s = 0.3f;
    const Vec2 corners[] = {{-s, -s}, {s, -s}, {s, s}, {-s, -s}, {s, s}, {-s, s}};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 6; ++i) {
            const Vec2 c = corners[side ? 5 - i : i];
            positions.insert(positions.end(), {c.x, c.y, 0});
        }
    }
    const int at = b.floats(positions, "VEC3", 3);
    const int joints = b.joints(std::vector<std::uint8_t>(48, 0));
    std::vector<float> weights;
    for (int v = 0; v < 12; ++v) weights.insert(weights.end(), {1, 0, 0, 0});
    const int weighed = b.floats(weights, "VEC4", 4);
    return b.file(R"(
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Square", "mesh": 0, "skin": 0}, {"name": "Bone"}],
  "skins": [{"joints": [1]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1]},
                 "emissiveFactor": [1, 1, 1]}],
  "meshes": [{"primitives": [{"material": 0, "attributes": {"POSITION": )" +
                  std::to_string(at) + R"(, "JOINTS_0": )" + std::to_string(joints) +
                  R"(, "WEIGHTS_0": )" + std::to_string(weighed) + R"(}}]}]
)");
}

// Where the lit pixels are, on average, across the picture: 0 left, 1 right; -1 none.
float litAcross(const Texture& picture) {
    double sum = 0;
    int lit = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (testing::pixel(picture, x, y).brightness() < 100) continue;
            sum += double(x) / picture.width;
            ++lit;
        }
    }
    return lit ? float(sum / lit) : -1;
}

// Suites that draw end in "Pictures": the sanitizer run checks them without the leak
// checker, which cannot tell the software driver's own leftovers from ours.
class SkinnedPictures : public ModelMotion {};

TEST_F(SkinnedPictures, TheRendererDrawsASkinnedMeshWhereItsJointsAreEachFrame) {
    testing::DrawingEngine drawing;
    if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    testing::TestEngine& drawn = *drawing.get();
    addModels(drawn);
    write("square", glowingSquare());
    drawn.load(std::string(testing::kDarkSceneWithEye) +
               "  - {model: square, position: [0, 0, 3]}\n");
    Transform& bone = drawn.object("@square/Bone").transform();
    // The joint moved between frames, held still a frame, and moved back: where the lit
    // pixels lie across the picture (0 left, 1 right).
    const struct {
        float x, low, high;
    } places[] = {{0, 0.48f, 0.52f}, {1, 0.6f, 1}, {1, 0.6f, 1}, {-1, 0, 0.4f}, {0, 0.48f, 0.52f}};
    for (const auto& place : places) {
        bone.setLocalPosition({place.x, 0, 0});
        drawn.step();
        const float across = litAcross(testing::capture(drawn.engine()));
        EXPECT_GE(across, place.low) << "with its joint at " << place.x;
        EXPECT_LE(across, place.high) << "with its joint at " << place.x;
    }
}

// The square in the flashlight's beam before a wall, as the mother stands in it: its
// shadow on the wall goes where its joint takes it, stays while the joint holds still
// (the map is kept then) and comes back with it.
TEST_F(SkinnedPictures, ASkinnedCastersShadowFollowsItsJoints) {
    testing::DrawingEngine drawing;
    if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    testing::TestEngine& drawn = *drawing.get();
    addModels(drawn);
    write("square", glowingSquare());
    drawn.load(std::string(testing::kDarkSceneWithEye) + R"(
  - name: Lamp
    position: [1.5, 0, 0]
    components: [Light: {type: 2, range: 20, spotAngle: 60, intensity: 3, shadows: true}]
  - {model: square, position: [1.5, 0, 2]}
  - name: Wall
    position: [0, 0, 5]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 1}]
)");
    Transform& bone = drawn.object("@square/Bone").transform();
    // The wall straight ahead of the lamp, in the square's shadow while the joint is home.
    const int behindX = 848, y = 360;
    const struct {
        float x;
        bool shadowed;
    } frames[] = {{0, true}, {0.5f, false}, {0.5f, false}, {0, true}, {0, true}};
    for (const auto& frame : frames) {
        bone.setLocalPosition({frame.x, 0, 0});
        drawn.step();
        const int brightness =
            testing::pixel(testing::capture(drawn.engine()), behindX, y).brightness();
        if (frame.shadowed) {
            EXPECT_LT(brightness, 5) << "no shadow with the joint at " << frame.x;
        } else {
            EXPECT_GT(brightness, 40) << "a shadow left behind with the joint at " << frame.x;
        }
    }
}

}  // namespace
}  // namespace velmora
