// The flashlight's shadow, what glows, the player's brightness and render scale, the
// hurt blur, projected textures and their normal maps, read back from offscreen pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/mesh.h"
#include "engine/render.h"
#include "platform/render/drawable.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light_volumes.h"
#include "platform/render/screen_box.h"
#include "tests/engine/render/drawing_engine.h"

namespace velmora {
namespace {

using testing::capture;
using testing::DrawingEngine;
using testing::pixel;

class Lighting : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
    }
    void load(const char* yaml) {
        drawing.get()->load(yaml);
        drawing.get()->step();
    }
    Engine& engine() { return drawing.get()->engine(); }
    Texture picture() { return capture(engine()); }
    template <class T>
    T& get(const char* path) {
        return drawing.get()->object(path).get<T>();
    }
    // Mean brightness over a row of the picture between two columns.
    static double rowMean(const Texture& p, int y, int from, int to) {
        double sum = 0;
        for (int x = from; x < to; ++x) sum += pixel(p, x, y).brightness();
        return sum / (to - from);
    }

    DrawingEngine drawing;
};

// A lamp 1.5 to the right of the eye, a post straight ahead of the lamp and a wall
// behind: from the eye, the post's shadow falls on the wall to the left of the post.
constexpr const char* kPostBeforeAWall = R"(
objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [0, 0, 0]}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {}]
  - name: Lamp
    position: [1.5, 0, 0]
    components: [Light: {type: 2, range: 20, spotAngle: 60, intensity: 3, shadows: true}]
  - name: Post
    position: [1.5, 0, 2]
    scale: [0.3, 0.3, 0.3]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {}]
  - name: Wall
    position: [0, 0, 5]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 1}]
)";

TEST_F(Lighting, WhatStandsInTheBeamShadowsWhatLiesBehindIt) {
    load(kPostBeforeAWall);
    // The wall at x = 1.5 (in the shadow) and x = 2.5 (beside it), seen from the eye.
    const int inShadowX = 848, besideX = 986, y = 360;
    const Texture shadowed = picture();
    get<Light>("@Lamp").shadows = false;
    const Texture unshadowed = picture();
    EXPECT_GT(pixel(unshadowed, inShadowX, y).brightness(), 60) << "the beam misses the wall";
    EXPECT_LT(pixel(shadowed, inShadowX, y).brightness(), 5) << "no shadow behind the post";
    EXPECT_NEAR(pixel(shadowed, besideX, y).brightness(),
                pixel(unshadowed, besideX, y).brightness(), 2)
        << "the shadow darkens the lit wall beside it";
}

// A surface that is not closed casts from whichever face the lamp sees: a quad turned
// away from the lamp still shadows the wall.
TEST_F(Lighting, AnOpenSurfaceSeenFromBehindStillCastsItsShadow) {
    load(kPostBeforeAWall);
    const int inShadowX = 848, y = 360;
    GameObject& post = drawing.get()->object("@Post");
    post.get<MeshFilter>().mesh = {makeBuiltinMesh("quad"), "quad"};
    post.transform().setEulerAngles({0, 180, 0});
    EXPECT_LT(pixel(picture(), inShadowX, y).brightness(), 5);
}

// The map is kept while nothing in the beam moves: a frame after the caster or the lamp
// moved (and moved back) must show the shadow where it now falls.
TEST_F(Lighting, TheShadowFollowsWhenTheCasterOrTheLampMoves) {
    const int inShadowX = 848, y = 360;
    const struct {
        const char* what;
        const char* moved;
        Vec3 to;
    } cases[] = {{"the post, out of the beam", "@Post", {1.5f, 10, 2}},
                 {"the lamp, so the post's shadow falls further right", "@Lamp", {0.5f, 0, 0}}};
    load(kPostBeforeAWall);
    ASSERT_LT(pixel(picture(), inShadowX, y).brightness(), 5);
    for (const auto& c : cases) {
        Transform& moved = drawing.get()->object(c.moved).transform();
        const Vec3 was = moved.position();
        moved.setPosition(c.to);
        EXPECT_GT(pixel(picture(), inShadowX, y).brightness(), 40) << c.what;
        moved.setPosition(was);
        EXPECT_LT(pixel(picture(), inShadowX, y).brightness(), 5) << c.what << ", and back";
    }
}

// While only the lamp moves a little (the player walking), the map drawn a frame before
// stands in for one frame: its shadows are the lamp's of a frame ago, where they fell
// then, not shifted by the lamp's new view; the frame after, it is drawn from where the
// lamp now is.
TEST_F(Lighting, AMapKeptWhileTheLampMovesKeepsItsShadowsWhereTheyFell) {
    const int inShadowX = 848, y = 360;
    // Where the post's shadow on the wall ends, to the right.
    const auto shadowEnd = [&](const Texture& p) {
        int x = inShadowX;
        while (x < p.width - 1 && pixel(p, x, y).brightness() < 30) ++x;
        return x;
    };
    load(kPostBeforeAWall);
    const int before = shadowEnd(picture());
    ASSERT_LT(before, 986) << "no shadow behind the post";
    drawing.get()->object("@Lamp").transform().setPosition({1.58f, 0, 0});
    EXPECT_NEAR(shadowEnd(picture()), before, 2) << "the kept map's shadow moved";
    EXPECT_GT(std::abs(shadowEnd(picture()) - before), 8) << "the map was not drawn again";
}

// Every kind of lamp goes through the same sums in the shader: each must still light
// what it reaches and nothing else, with or without the shadow map, and beside the
// shadowed flashlight (which shines away from the wall here). A wall fills the view 4.5
// ahead; its middle and a point 3 to the right of it (x = 1055 on the screen), outside a
// small lamp's range and a narrow spot's cone.
TEST_F(Lighting, EachKindOfLampLightsWhatItReachesAndNothingElse) {
    const Vec3 here{0, 0, 0}, towardWall{0, 0, 0}, away{0, 180, 0};
    const struct {
        const char* what;
        LightType type;
        float range;
        Vec3 position, angles;
        bool middleLit, sideLit;
        bool shadows = false;
        bool besideTheFlashlight = false;
    } cases[] = {
        {"a directional lamp", LightType::Directional, 1, here, towardWall, true, true},
        {"a directional lamp shining away", LightType::Directional, 1, here, away, false, false},
        {"a point lamp by the wall", LightType::Point, 2, {0, 0, 4}, towardWall, true, false},
        {"a point lamp short of the wall",
         LightType::Point,
         2,
         {0, 0, 2},
         towardWall,
         false,
         false},
        {"a spot", LightType::Spot, 20, here, towardWall, true, false},
        {"a spot shining away", LightType::Spot, 20, here, away, false, false},
        {"a shadowed spot", LightType::Spot, 20, here, towardWall, true, false, true},
        {"a shadowed spot shining away", LightType::Spot, 20, here, away, false, false, true},
        {"a shadowed spot short of the wall", LightType::Spot, 4, here, towardWall, false, false,
         true},
        {"a spot beside the flashlight", LightType::Spot, 20, here, towardWall, true, false, false,
         true},
        {"a point lamp beside the flashlight",
         LightType::Point,
         2,
         {0, 0, 4},
         towardWall,
         true,
         false,
         false,
         true},
    };
    load((std::string(testing::kDarkSceneWithEye) + R"(  - name: Wall
    position: [0, 0, 5]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 1}]
  - name: Lamp
    components: [Light: {spotAngle: 30}]
  - name: Flashlight
    rotation: [0, 180, 0]
    components: [Light: {type: 2, range: 20, spotAngle: 60, shadows: true}]
)")
             .c_str());
    for (const auto& c : cases) {
        get<Light>("@Flashlight").intensity = c.besideTheFlashlight ? 3 : 0;
        Light& lamp = get<Light>("@Lamp");
        lamp.type = c.type;
        lamp.shadows = c.shadows;
        lamp.range = c.range;
        lamp.transform().setPosition(c.position);
        lamp.transform().setEulerAngles(c.angles);
        const Texture p = picture();
        const int middle = pixel(p, 640, 360).brightness(), side = pixel(p, 1055, 360).brightness();
        EXPECT_EQ(middle > 20, c.middleLit) << c.what << ": the middle is " << middle;
        EXPECT_EQ(side > 20, c.sideLit) << c.what << ": the side is " << side;
        if (c.middleLit && !c.sideLit) {
            EXPECT_EQ(side, 0) << c.what << " reaches too far";
        }
    }
}

// Four lamps behind a wall reach it, nearer its middle than a fifth lamp before it. They
// light nothing of it that the eye sees, so they must not crowd out the lamp that does
// from the few an object is lit by.
TEST_F(Lighting, LampsBehindAWallLeaveItToTheLampBeforeIt) {
    std::string scene = std::string(testing::kDarkSceneWithEye) + R"(  - name: Wall
    position: [0, 0, 5]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 1}]
  - name: Before
    position: [0, 0, 2]
    components: [Light: {type: 1, range: 6, intensity: 2}]
)";
    for (const char* place : {"[2, 2, 6.5]", "[2, -2, 6.5]", "[-2, 2, 6.5]", "[-2, -2, 6.5]"}) {
        scene += std::string("  - name: Behind\n    position: ") + place +
                 "\n    components: [Light: {type: 1, range: 8, intensity: 2}]\n";
    }
    load(scene.c_str());
    EXPECT_GT(pixel(picture(), 640, 360).brightness(), 40);
}

// A dark smooth wall facing the eye, lit from the eye: its lamp's highlight shines back
// from the middle of the view, whether the lamp is a point lamp or the shadowed
// flashlight, and whether the smoothness is the material's own or read from a surface map.
TEST_F(Lighting, ASmoothSurfaceShowsItsLampsHighlight) {
    const struct {
        const char* what;
        LightType type;
        bool shadows;
        bool surfaceMap;
    } cases[] = {{"a point lamp", LightType::Point, false, false},
                 {"the shadowed flashlight", LightType::Spot, true, false},
                 {"a point lamp on a surface map", LightType::Point, false, true},
                 {"the shadowed flashlight on a surface map", LightType::Spot, true, true}};
    load((std::string(testing::kDarkSceneWithEye) + R"(  - name: Wall
    position: [0, 0, 5]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {color: [0.2, 0.2, 0.2]}]
  - name: Lamp
    components: [Light: {range: 20, spotAngle: 60, intensity: 0.3}]
)")
             .c_str());
    auto white = std::make_shared<Texture>();
    white->width = white->height = 2;
    white->rgba.assign(16, 255);
    Material& wall = get<MeshRenderer>("@Wall").material;
    for (const auto& c : cases) {
        Light& lamp = get<Light>("@Lamp");
        lamp.type = c.type;
        lamp.shadows = c.shadows;
        wall.metallicRoughnessMap =
            c.surfaceMap ? Asset<Texture>{white, "smooth"} : Asset<Texture>{};
        wall.roughness = 1;
        const int rough = pixel(picture(), 640, 360).brightness();
        wall.roughness = 0.1f;
        const int smooth = pixel(picture(), 640, 360).brightness();
        EXPECT_GT(rough, 5) << c.what << " leaves the wall dark";
        EXPECT_GT(smooth, rough + 100) << c.what << ": no highlight";
    }
}

TEST_F(Lighting, AnEmissiveSurfaceGlowsInTheDarkWithoutLightingItsNeighbours) {
    load(R"(
objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [0, 0, 0]}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {}]
  - name: Eyes
    position: [-0.4, 0, 3]
    scale: [0.5, 0.5, 0.5]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {color: [0, 0, 0], emission: [1, 0.1, 0.1]}]
  - name: Wall
    position: [0.4, 0, 3]
    scale: [0.5, 0.5, 0.5]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {}]
)");
    const Texture p = picture();
    const testing::Rgb glow = pixel(p, 640 - 95, 360);
    EXPECT_GT(glow.r, 150);
    EXPECT_LT(glow.g, glow.r / 2);
    EXPECT_EQ(pixel(p, 640 + 95, 360).brightness(), 0);
}

TEST_F(Lighting, BrightnessLiftsTheDimButLeavesBlackBlack) {
    load(R"(
objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [1, 1, 1], ambientIntensity: 0.04}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {}]
  - name: Box
    position: [0, 0, 3]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {}]
)");
    // The middle's mean over a patch, in which the grain evens out: a picture scaled up
    // takes its grain at its own pixels.
    const auto centreAndCorner = [&](float brightness) {
        engine().render().setBrightness(brightness);
        const Texture p = picture();
        double middle = 0;
        for (int y = 340; y < 380; ++y) middle += rowMean(p, y, 620, 660) / 40;
        return std::pair{middle, pixel(p, 5, 5).brightness()};
    };
    const auto [dimAsMade, blackAsMade] = centreAndCorner(Renderer::kDefaultBrightness);
    const auto [dimLifted, blackLifted] = centreAndCorner(1);
    const auto [dimLowered, blackLowered] = centreAndCorner(0);
    EXPECT_GT(dimAsMade, 10);
    EXPECT_GT(dimLifted, dimAsMade * 3 / 2);
    EXPECT_LT(dimLowered, dimAsMade);
    EXPECT_EQ(blackAsMade, 0);
    EXPECT_EQ(blackLifted, 0);
    EXPECT_EQ(blackLowered, 0);
    // Scaled up to the screen, the picture goes through the post pass: lifted once all the
    // same, neither twice nor not at all.
    engine().render().setRenderScale(0.5f);
    EXPECT_NEAR(centreAndCorner(1).first, dimLifted, 2);
    EXPECT_NEAR(centreAndCorner(0).first, dimLowered, 2);
}

// A wall of vertical stripes, one white and one black a unit, filling the view.
constexpr const char* kStripedWall = R"(
objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [1, 1, 1], ambientIntensity: 2}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {}]
  - name: Wall
    position: [0, 0, 3]
    scale: [8, 4, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {mapping: 1}]
)";

std::shared_ptr<Texture> halfWhiteHalfBlack() {
    auto picture = std::make_shared<Texture>();
    picture->width = 16;
    picture->height = 1;
    for (int x = 0; x < 16; ++x) {
        const std::uint8_t v = x < 8 ? 255 : 0;
        picture->rgba.insert(picture->rgba.end(), {v, v, v, 255});
    }
    return picture;
}

// Changes between light and dark along the picture's middle row.
int stripeEdges(const Texture& p, int from, int to) {
    int edges = 0;
    bool light = pixel(p, from, p.height / 2).brightness() > 60;
    for (int x = from + 1; x < to; ++x) {
        const bool now = pixel(p, x, p.height / 2).brightness() > 60;
        edges += now != light;
        light = now;
    }
    return edges;
}

// A picture of a grey (or, seen from afar, a checker of black and white texels, which
// stands for half the light of white), `size` texels a side.
std::shared_ptr<Texture> greyPicture(int size, std::uint8_t grey, bool checker) {
    auto picture = std::make_shared<Texture>();
    picture->width = picture->height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t v = !checker ? grey : (x + y) % 2 ? 255 : 0;
            picture->rgba.insert(picture->rgba.end(), {v, v, v, 255});
        }
    }
    return picture;
}

// A picture of colours is stored as the eye sees it, as a material's colour is written:
// a wall of grey texels must look as a wall of that grey colour does, in the dark, the
// middle tones and the light, as its base colour and as its glow, read up close and from
// so far that a small level of the picture stands in for it (the grain averaged out over
// the middle of the view).
TEST_F(Lighting, ATexturedColourLooksAsTheSameColourWrittenOnTheMaterial) {
    load(kStripedWall);
    Material& wall = get<MeshRenderer>("@Wall").material;
    engine().render().setAmbientIntensity(1);
    const auto middle = [&] {
        const Texture p = picture();
        double sum = 0;
        for (int y = 340; y < 380; ++y) sum += rowMean(p, y, 600, 680);
        return sum / 40;
    };
    // Half the light of white, as the eye sees it.
    const float halfLight = 0.7353569f;
    const struct {
        std::shared_ptr<Texture> picture;
        float repeats;  // a unit of the wall; 176 shows the checker's texels 8 to a pixel
        float standsFor;
    } cases[] = {
        {greyPicture(2, 8, false), 1, 8.0f / 255},
        {greyPicture(2, 24, false), 1, 24.0f / 255},
        {greyPicture(2, 64, false), 1, 64.0f / 255},
        {greyPicture(2, 128, false), 1, 128.0f / 255},
        {greyPicture(2, 200, false), 1, 200.0f / 255},
        {greyPicture(16, 0, true), 176, halfLight},
    };
    for (const bool glow : {false, true}) {
        Color& written = glow ? wall.emission : wall.color;
        Asset<Texture>& map = glow ? wall.emissionMap : wall.mainTexture;
        // A glowing wall takes no light, so that only its glow shows.
        wall.color = glow ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
        for (const auto& c : cases) {
            const float g = c.standsFor;
            wall.mainTextureScale = {c.repeats, c.repeats};
            map = {};
            written = {g, g, g, 1};
            const double asWritten = middle();
            map = {c.picture, "grey"};
            written = {1, 1, 1, 1};
            EXPECT_NEAR(middle(), asWritten, 1.0)
                << (glow ? "glow " : "base ") << c.picture->width << " texels, grey " << g;
        }
        map = {};
        written = glow ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
    }
}

TEST_F(Lighting, ABoxMappedTextureRepeatsByLengthNotByFace) {
    load(kStripedWall);
    get<MeshRenderer>("@Wall").material.mainTexture = {halfWhiteHalfBlack(), "stripes"};
    // The wall's face 8 wide shows 8 stripe pairs; the mesh's own coordinates stretch one.
    const int boxMapped = stripeEdges(picture(), 0, 1280);
    get<MeshRenderer>("@Wall").material.mapping = TextureMapping::Uv;
    const int stretched = stripeEdges(picture(), 0, 1280);
    EXPECT_EQ(stretched, 1);
    EXPECT_GE(boxMapped, 8);
}

// One texel everywhere, as a normal map stores it.
std::shared_ptr<Texture> evenNormals(std::uint8_t x, std::uint8_t y, std::uint8_t z) {
    auto picture = std::make_shared<Texture>();
    picture->width = picture->height = 2;
    for (int i = 0; i < 4; ++i) picture->rgba.insert(picture->rgba.end(), {x, y, z, 255});
    return picture;
}

// A lamp and a surface before the eye, placed by the test.
constexpr const char* kLampAndSurface = R"(
  - name: Lamp
    components: [Light: {type: 1, range: 30, intensity: 0.5}]
  - name: Surface
    components: [MeshFilter: {mesh: quad}, MeshRenderer: {roughness: 1}]
)";

// A mesh's normal map, whose frame comes from how its coordinates slide across the screen:
// a bump leaning to the picture's right or up looks brighter with the lamp on that side of
// a quad before the eye (its picture's right is the world's +x, its top +y), darker with
// the lamp across from it.
TEST_F(Lighting, AMeshsNormalMapLeansItsBumpsTheWayThePictureSays) {
    const struct {
        const char* what;
        std::uint8_t x, y;  // the map's texel
        Vec3 lamp;
        bool brighter;
    } cases[] = {
        {"leaning right, lamp right", 200, 128, {2.5f, 0, 2.5f}, true},
        {"leaning right, lamp left", 200, 128, {-2.5f, 0, 2.5f}, false},
        {"leaning up, lamp above", 128, 200, {0, 2.5f, 2.5f}, true},
        {"leaning up, lamp below", 128, 200, {0, -2.5f, 2.5f}, false},
    };
    load((std::string(testing::kDarkSceneWithEye) + kLampAndSurface).c_str());
    drawing.get()->object("@Surface").transform().setPosition({0, 0, 3});
    drawing.get()->object("@Surface").transform().setLocalScale({3, 3, 1});
    Material& material = get<MeshRenderer>("@Surface").material;
    for (const auto& c : cases) {
        drawing.get()->object("@Lamp").transform().setPosition(c.lamp);
        material.normalMap = {evenNormals(128, 128, 255), "flat"};
        const double flat = testing::meanBrightness(picture());
        material.normalMap = {evenNormals(c.x, c.y, 200), "leaning"};
        const double leaning = testing::meanBrightness(picture());
        if (c.brighter) {
            EXPECT_GT(leaning, flat * 1.1) << c.what;
        } else {
            EXPECT_LT(leaning, flat * 0.9) << c.what;
        }
    }
}

// Where a projected mapping puts a point of a surface: the two coordinates across the
// axis the surface faces most.
Vec2 projectedCoordinates(Vec3 p, Vec3 n) {
    const Vec3 a = glm::abs(n);
    if (a.x >= a.y && a.x >= a.z) return {n.x > 0 ? -p.z : p.z, p.y};
    if (a.y >= a.z) return {p.x, n.y > 0 ? p.z : -p.z};
    return {n.z > 0 ? p.x : -p.x, p.y};
}

// The mesh with its own coordinates laid where the projection lays them, so that drawn
// with them its normal map takes its frame from the screen.
std::shared_ptr<Mesh> withProjectedUvs(const Mesh& mesh, const Transform& t,
                                       TextureMapping mapping) {
    auto laid = std::make_shared<Mesh>(mesh);
    const Mat4 model = t.localToWorld();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    laid->uvs.clear();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i], n = mesh.normals[i];
        laid->uvs.push_back(mapping == TextureMapping::Box
                                ? projectedCoordinates(p * t.lossyScale(), n)
                                : projectedCoordinates(Vec3(model * Vec4(p, 1)), normalMatrix * n));
    }
    return laid;
}

// The mean brightness difference of 8 x 8 blocks of two pictures.
double blockDifference(const Texture& a, const Texture& b) {
    double sum = 0;
    int blocks = 0;
    for (int y = 0; y + 8 <= a.height; y += 8) {
        for (int x = 0; x + 8 <= a.width; x += 8) {
            int difference = 0;
            for (int dy = 0; dy < 8; ++dy) {
                for (int dx = 0; dx < 8; ++dx) {
                    difference += pixel(a, x + dx, y + dy).brightness() -
                                  pixel(b, x + dx, y + dy).brightness();
                }
            }
            sum += std::abs(difference) / 64.0;
            ++blocks;
        }
    }
    return sum / blocks;
}

// A box or plane mapped by projection takes its normal map's frame from the projection's
// axes, not from the screen: the bumps must lean as the screen's frame leans them on the
// same coordinates, on every face of a box turned and stretched, and on world-projected
// floors and walls, whatever the texture's scale.
TEST_F(Lighting, ProjectedNormalMapsLeanAsTheScreensFrameLeansThem) {
    using enum TextureMapping;
    const struct {
        const char* what;
        const char* mesh;
        TextureMapping mapping;
        Vec3 position, rotation, scale;
        Vec2 textureScale;
    } cases[] = {
        {"front, right, top", "box", Box, {0, -0.3f, 4}, {30, 40, 0}, {1.6f, 1, 2.2f}, {1, 1}},
        {"back, left, bottom", "box", Box, {0, 0.3f, 4}, {-30, 220, 0}, {2.2f, 1.3f, 1}, {2, 0.5f}},
        {"world floor", "plane", World, {0, -1.2f, 6}, {0, 30, 0}, {1, 1, 1}, {0.5f, 2}},
        {"world wall, turned", "box", World, {0, 0, 5}, {0, 25, 0}, {7, 5, 0.2f}, {1, -1}},
    };
    load((std::string(testing::kDarkSceneWithEye) + kLampAndSurface).c_str());
    drawing.get()->object("@Lamp").transform().setPosition({-2, 2, 0});
    Transform& surface = drawing.get()->object("@Surface").transform();
    MeshFilter& filter = get<MeshFilter>("@Surface");
    Material& material = get<MeshRenderer>("@Surface").material;
    for (const auto& c : cases) {
        surface.setPosition(c.position);
        surface.setEulerAngles(c.rotation);
        surface.setLocalScale(c.scale);
        filter.mesh = {makeBuiltinMesh(c.mesh), c.mesh};
        material.mapping = c.mapping;
        material.mainTextureScale = c.textureScale;
        material.normalMap = {evenNormals(128, 128, 255), "flat"};
        const Texture flat = picture();
        material.normalMap = {evenNormals(210, 70, 170), "leaning"};
        const Texture projected = picture();
        filter.mesh = {withProjectedUvs(*filter.mesh, surface, c.mapping), "laid"};
        material.mapping = TextureMapping::Uv;
        const Texture fromTheScreen = picture();
        EXPECT_GT(blockDifference(projected, flat), 4) << c.what << ": the bumps do not show";
        EXPECT_LT(blockDifference(projected, fromTheScreen), 0.5) << c.what;
    }
}

// A see-through red pane just before the eye, as the blood over the view is, over a wall
// the flashlight lights, in fog: no lamp reaches the pane, so its colour is worked out once
// for the draw and each pixel pays only for the vignette and the grain.
constexpr const char* kPaneBeforeTheEye = R"(
objects:
  - name: Settings
    components: [RenderSettings: {ambientLight: [0.3, 0.35, 0.42], ambientIntensity: 0.4, fog: true, fogColor: [0.05, 0.04, 0.06], fogDensity: 0.045}]
  - name: Eye
    tag: MainCamera
    components: [Camera: {nearClipPlane: 0.05}]
    children:
      - name: Lamp
        position: [0.2, -0.2, 0.1]
        components: [Light: {type: 2, range: 14, spotAngle: 50, intensity: 4, shadows: true}]
      - name: Pane
        position: [0, 0, 0.07]
        scale: [0.2, 0.12, 0.001]
        components: [MeshFilter: {mesh: box}, MeshRenderer: {color: [0.45, 0, 0.02, 0.5], emission: [0.3, 0, 0.01]}]
  - name: Wall
    position: [0, 0, 4]
    scale: [20, 20, 1]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {}]
)";

std::shared_ptr<Texture> oneWhiteTexel() {
    auto picture = std::make_shared<Texture>();
    picture->width = 1;
    picture->height = 1;
    picture->rgba = {255, 255, 255, 255};
    return picture;
}

// A white texel on the pane sends it through the whole lit shader, which must show it as
// the colour worked out for the draw does: see-through and opaque, at any brightness.
TEST_F(Lighting, APaneNoLampReachesLooksTheSameWithItsColourWorkedOutOnceForTheDraw) {
    load(kPaneBeforeTheEye);
    Material& pane = get<MeshRenderer>("@Eye/Pane").material;
    struct Case {
        float alpha, brightness;
    };
    for (const Case c :
         {Case{0.5f, Renderer::kDefaultBrightness}, Case{1, 0.9f}, Case{0.3f, 0.1f}}) {
        pane.color.a = c.alpha;
        engine().render().setBrightness(c.brightness);
        pane.mainTexture = {};
        const Texture once = picture();
        pane.mainTexture = {oneWhiteTexel(), "white"};
        const Texture shaded = picture();
        EXPECT_LT(blockDifference(once, shaded), 0.3) << "alpha " << c.alpha;
        EXPECT_NEAR(testing::meanBrightness(once), testing::meanBrightness(shaded), 0.3)
            << "alpha " << c.alpha;
    }
}

TEST_F(Lighting, RenderScaleKeepsThePictureSizeAndTheHurtBlurSoftensOnlyTheEdge) {
    load(kStripedWall);
    Material& wall = get<MeshRenderer>("@Wall").material;
    wall.mainTexture = {halfWhiteHalfBlack(), "stripes"};
    wall.mainTextureScale = {8, 8};
    // The sharp stripe edges in a stretch of the middle row: steps far above the grain.
    const auto sharpness = [](const Texture& p, int from, int to) {
        int steps = 0;
        for (int x = from; x < to; ++x) {
            const int step = pixel(p, x + 1, 360).brightness() - pixel(p, x, 360).brightness();
            steps += std::abs(step) > 40 ? std::abs(step) : 0;
        }
        return steps;
    };
    const Texture clear = picture();
    engine().render().setHurtBlur(1);
    const Texture hurt = picture();
    EXPECT_GT(sharpness(clear, 0, 200), 0);
    EXPECT_LT(sharpness(hurt, 0, 200), sharpness(clear, 0, 200) / 2) << "the edge is not blurred";
    EXPECT_NEAR(rowMean(hurt, 360, 0, 200), rowMean(clear, 360, 0, 200), 4)
        << "the blur darkened or lit the edge";
    EXPECT_GT(sharpness(clear, 560, 720), 0);
    EXPECT_EQ(sharpness(hurt, 560, 720), sharpness(clear, 560, 720))
        << "the middle of the view is blurred too";

    engine().render().setHurtBlur(0);
    engine().render().setRenderScale(0.5f);
    const Texture half = picture();
    EXPECT_EQ(half.width, 1280);
    EXPECT_EQ(half.height, 720);
    EXPECT_NEAR(rowMean(half, 360, 400, 880), rowMean(clear, 360, 400, 880), 6);
}

// The flashlight held low and right, a smooth wall across its beam and a crate at the beam's
// left edge, both also lit by a room lamp whose reach ends on the wall: drawn in pieces at the
// beam's rectangle and the room lamp's, each without the lamps that light nothing of it,
// every pixel must be what the whole draws give. The room lamp must not take over the
// flashlight's highlight beside the beam, and the crate keeps the room lamp's light.
constexpr const char* kBeamAcrossAWall = R"(  - name: Flashlight
    position: [0.3, -0.2, 0]
    components: [Light: {type: 2, range: 12, spotAngle: 40, intensity: 3, shadows: true}]
  - name: RoomLamp
    position: [-2.5, 1, 1]
    components: [Light: {type: 1, range: 6, intensity: 2}]
  - name: Wall
    position: [0, 0, 5]
    scale: [12, 8, 0.5]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 0.2}]
  - name: Crate
    position: [-1, -0.6, 3]
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 0.3}]
)";

TEST_F(Lighting, DrawsSplitAtLampsReachesLookAsTheWholeDraws) {
    load((std::string(testing::kDarkSceneWithEye) + kBeamAcrossAWall).c_str());
    auto& renderer = dynamic_cast<GlRenderer&>(engine().render());
    const struct {
        const char* what;
        float scale, hurt, brightness;
    } cases[] = {{"at full scale", 1, 0, Renderer::kDefaultBrightness},
                 {"at half scale", 0.5f, 0, Renderer::kDefaultBrightness},
                 {"hurt", 1, 1, Renderer::kDefaultBrightness},
                 {"brighter", 1, 0, 0.9f}};
    for (const auto& c : cases) {
        renderer.setRenderScale(c.scale);
        renderer.setHurtBlur(c.hurt);
        renderer.setBrightness(c.brightness);
        renderer.splitAtLampReach(true);
        const Texture split = picture();
        const int splitDraws = renderer.stats().drawCalls;
        renderer.splitAtLampReach(false);
        const Texture whole = picture();
        EXPECT_GT(splitDraws, renderer.stats().drawCalls) << c.what << ": nothing was split";
        size_t differing = 0;
        for (size_t i = 0; i < split.rgba.size(); ++i) differing += split.rgba[i] != whole.rgba[i];
        EXPECT_EQ(differing, 0u) << c.what;
        EXPECT_GT(pixel(split, 640, 360).brightness(), 60) << c.what << ": the beam is dark";
        EXPECT_GT(pixel(split, 330, 440).brightness(), 10)
            << c.what << ": the crate lost its room lamp";
    }
}

// What a lamp lights of a surface lies inside the rectangle around where its reach and the
// surface's box overlap: the pixels outside are drawn without it. Where the overlap reaches
// behind the near plane (a floor from behind the eye, a wall beside it lit by the flashlight
// behind the eye), the beam as deep as the surface counts.
TEST_F(Lighting, ALampsRectangleHoldsEverythingItLights) {
    load((std::string(testing::kDarkSceneWithEye) + R"(  - name: Lamp
    components: [Light: {type: 2, range: 12, spotAngle: 40, intensity: 3, shadows: true}]
  - name: Surface
    components: [MeshFilter: {mesh: box}, MeshRenderer: {roughness: 1}]
)")
             .c_str());
    // What the lamp lights, drawn whole.
    dynamic_cast<GlRenderer&>(engine().render()).splitAtLampReach(false);
    const Camera& eye = get<Camera>("@Eye");
    const Mat4 viewProjection = eye.projectionMatrix() * eye.viewMatrix();
    Light& lamp = get<Light>("@Lamp");
    Transform& surface = get<MeshRenderer>("@Surface").transform();
    // `mostOfTheView` is the share of the picture the rectangle may take up.
    const auto holdsWhatIsLit = [&](const char* what, float mostOfTheView) {
        const Texture lit = picture();
        std::array<Vec3, 8> corners = boxCorners(Vec3(-0.5f), Vec3(0.5f));
        for (Vec3& corner : corners) corner = Vec3(surface.localToWorld() * Vec4(corner, 1));
        const std::optional<LightVolume> reach = lightReachOf(lamp);
        ASSERT_TRUE(reach);
        const ScreenBox box =
            screenBoxOfOverlap(*reach, corners, viewProjection, lit.width, lit.height);
        int shown = 0, outside = 0;
        for (int y = 0; y < lit.height; ++y) {
            for (int x = 0; x < lit.width; ++x) {
                if (pixel(lit, x, y).brightness() <= 3) continue;
                ++shown;
                // Rows of the picture count from the top, the rectangle's from the bottom.
                const int up = lit.height - 1 - y;
                outside += !(x >= box.x0 && x < box.x1 && up >= box.y0 && up < box.y1);
            }
        }
        EXPECT_GT(shown, 1000) << what << ": the lamp misses the surface";
        EXPECT_EQ(outside, 0) << what;
        EXPECT_LT(static_cast<float>(box.area()), mostOfTheView * lit.width * lit.height)
            << what << ": the rectangle fills the view";
    };
    const struct {
        const char* what;
        Vec3 lamp, turn, surface, size;
        float mostOfTheView;
    } beams[] = {
        {"a wall ahead", {0.3f, -0.2f, 0}, {0, 0, 0}, {0, 0, 5}, {12, 8, 0.5f}, 0.5f},
        {"a floor from behind", {0.3f, -0.2f, 0}, {25, 0, 0}, {0, -1.2f, 8}, {10, 0.1f, 18}, 0.5f},
        {"a wall along the view", {0.3f, -0.2f, 0}, {0, -35, 0}, {-2, 0, 8}, {0.3f, 6, 16}, 0.5f},
        {"a lamp behind", {0.2f, -0.2f, -0.6f}, {5, 10, 0}, {0, 0, 4}, {12, 8, 0.5f}, 0.5f},
        {"a wall beside", {0.2f, -0.2f, -0.6f}, {0, -30, 0}, {-0.45f, 0, 3}, {0.1f, 4, 8}, 0.75f},
    };
    for (const auto& c : beams) {
        lamp.transform().setPosition(c.lamp);
        lamp.transform().setEulerAngles(c.turn);
        surface.setPosition(c.surface);
        surface.setLocalScale(c.size);
        holdsWhatIsLit(c.what, c.mostOfTheView);
    }
    // A room lamp by a long wall lights a stretch of it.
    lamp.type = LightType::Point;
    lamp.shadows = false;
    lamp.range = 2.5f;
    lamp.transform().setPosition({-1, 0, 6});
    surface.setPosition({-2, 0, 8});
    surface.setLocalScale({0.3f, 6, 16});
    holdsWhatIsLit("a room lamp by a wall", 0.25f);
    // Further from the wall, the ball of its range meets the wall in a disc smaller than the
    // square of the cube around it, which takes 18 % of the view from here.
    lamp.transform().setPosition({-0.6f, 0, 6});
    holdsWhatIsLit("a room lamp a stride from a wall", 0.175f);
}

// At full scale and unhurt the scene is drawn straight into the frame; a hurt blur too
// faint to move a pixel sends it through a picture of its own and the post pass, which
// must show the same: shadow, depth, vignette and grain alike.
TEST_F(Lighting, TheSceneDrawnStraightIntoTheFrameLooksAsItDoesThroughThePostPass) {
    load(kPostBeforeAWall);
    const Texture straight = picture();
    engine().render().setHurtBlur(1e-6f);
    const Texture throughThePass = picture();
    int largest = 0;
    for (size_t i = 0; i < straight.rgba.size(); ++i) {
        largest = std::max(largest, std::abs(straight.rgba[i] - throughThePass.rgba[i]));
    }
    EXPECT_LE(largest, 1);
    EXPECT_GT(testing::meanBrightness(straight), 5) << "nothing was drawn";
}

// A picture drawn smaller than the screen reads its textures as finely as the screen would:
// stripes a texel wide that the screen resolves keep their contrast at half scale, where
// the picture's coarser pixels would take a mipmap level that has blurred them to grey.
TEST_F(Lighting, AScaledDownPictureKeepsTheTexturesDetail) {
    load(kStripedWall);
    auto stripes = std::make_shared<Texture>();
    stripes->width = 16;
    stripes->height = 1;
    for (int x = 0; x < 16; ++x) {
        const std::uint8_t v = x % 2 ? 255 : 0;
        stripes->rgba.insert(stripes->rgba.end(), {v, v, v, 255});
    }
    Material& wall = get<MeshRenderer>("@Wall").material;
    wall.mainTexture = {stripes, "fine stripes"};
    // About one texel to a screen pixel: the finest detail a full-scale picture shows.
    wall.mainTextureScale = {22, 1};
    const auto contrast = [&](float scale) {
        engine().render().setRenderScale(scale);
        const Texture p = picture();
        const double mean = rowMean(p, 360, 400, 880);
        double spread = 0;
        for (int x = 400; x < 880; ++x) spread += std::abs(pixel(p, x, 360).brightness() - mean);
        return spread / 480;
    };
    const double full = contrast(1);
    EXPECT_GT(full, 30) << "the stripes show at full scale";
    for (const float scale : {0.75f, 0.5f}) {
        EXPECT_GT(contrast(scale), full / 2) << "at " << scale << " they fade to grey";
    }
}

}  // namespace
}  // namespace velmora
