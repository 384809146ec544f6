// What the renderer draws, read back from an offscreen picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render.h"
#include "engine/ui.h"
#include "platform/render/gl_card_timer.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/png.h"
#include "tests/engine/render/drawing_engine.h"
#include "tests/engine/render/fixed_quads.h"

namespace velmora {
namespace {

using testing::capture;
using testing::DrawingEngine;
using testing::meanBrightness;
using testing::pixel;

// A camera at the origin looking along +z with a flashlight on it, and a grey box
// 3 units ahead in a scene without ambient light.
constexpr const char* kLitBox = R"(
objects:
  - name: Settings
    components:
      - RenderSettings: {ambientLight: [0, 0, 0]}
  - name: Eye
    tag: MainCamera
    components:
      - Camera: {}
    children:
      - name: Flashlight
        components:
          - Light: {type: 2, range: 20, spotAngle: 40, intensity: 1.5}
  - name: Box
    position: [0, 0, 3]
    components:
      - MeshFilter: {mesh: box}
      - MeshRenderer: {color: [0.8, 0.8, 0.8]}
)";

class Pictures : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!drawing.get()) GTEST_SKIP() << drawing.whyNot();
        drawing.get()->load(kLitBox);
        drawing.get()->step();
    }
    Engine& engine() { return drawing.get()->engine(); }
    Texture picture() { return capture(engine()); }
    testing::Rgb centre(const Texture& p) { return pixel(p, p.width / 2, p.height / 2); }

    DrawingEngine drawing;
};

TEST_F(Pictures, TheFlashlightLightsTheBoxAndNothingElseDoes) {
    const Texture lit = picture();
    ASSERT_EQ(lit.width, 1280);
    ASSERT_EQ(lit.height, 720);
    EXPECT_GT(centre(lit).brightness(), 60) << "the box in the beam is not lit";
    EXPECT_EQ(pixel(lit, 5, 5).brightness(), 0) << "the empty corner is not black";

    drawing.get()->object("@Eye/Flashlight").get<Light>().setEnabled(false);
    EXPECT_EQ(centre(picture()).brightness(), 0) << "the box shows without any light";

    engine().render().setAmbientLight({0.5f, 0.5f, 0.5f, 1});
    EXPECT_GT(centre(picture()).brightness(), 40) << "ambient light does not reach the box";
}

TEST_F(Pictures, TheBeamFallsOffTowardItsEdge) {
    // A wall across the whole view: bright where the beam points, dark outside its cone.
    drawing.get()->object("@Box").transform().setLocalScale({40, 40, 1});
    const Texture wall = picture();
    const int middle = centre(wall).brightness();
    EXPECT_GT(middle, 60);
    EXPECT_LT(pixel(wall, wall.width / 2, 10).brightness(), middle / 4);
    EXPECT_LT(pixel(wall, 10, wall.height / 2).brightness(), middle / 4);
}

// Pure red fog, through the tone curve: the box 2.5 ahead is gone behind it where the fog
// is thick there, and keeps its grey where the fog is thin. Every kind of fog goes
// through the same sums in the shader, each with its own terms.
TEST_F(Pictures, FogHidesWhatIsFarAway) {
    const struct {
        const char* what;
        FogMode mode;
        float density, start, end;
        bool hidden;
    } cases[] = {
        {"linear, ending before the box", FogMode::Linear, 0, 0.5f, 2, true},
        {"linear, starting beyond the box", FogMode::Linear, 0, 10, 20, false},
        {"exponential, thick", FogMode::Exponential, 6, 0, 0, true},
        {"exponential, thin", FogMode::Exponential, 0.01f, 0, 0, false},
        {"exponential squared, thick", FogMode::ExponentialSquared, 3, 0, 0, true},
        {"exponential squared, thin", FogMode::ExponentialSquared, 0.05f, 0, 0, false},
    };
    for (const auto& c : cases) {
        engine().render().setFog({true, {1, 0, 0, 1}, c.mode, c.density, c.start, c.end});
        const testing::Rgb seen = centre(picture());
        if (c.hidden) {
            EXPECT_GT(seen.r, 200) << c.what;
            EXPECT_EQ(seen.g, 0) << c.what;
            EXPECT_EQ(seen.b, 0) << c.what;
        } else {
            EXPECT_GT(seen.g, 40) << c.what;
        }
    }
    // Short of one over the density, squared fog is the clearer of the two.
    const auto greenAt = [&](FogMode mode) {
        engine().render().setFog({true, {1, 0, 0, 1}, mode, 0.2f, 0, 0});
        return centre(picture()).g;
    };
    EXPECT_LT(greenAt(FogMode::Exponential), greenAt(FogMode::ExponentialSquared) - 10);
}

// A black half-clear quad between the eye and the box.
constexpr const char* kVeil = R"(
objects:
  - name: Veil
    position: [0, 0, 1.5]
    components:
      - MeshFilter: {mesh: quad}
      - MeshRenderer: {color: [0, 0, 0, 0.5], roughness: 1}
)";

TEST_F(Pictures, SeeThroughMaterialsBlendWithWhatLiesBehind) {
    drawing.get()->load(kVeil);
    const int behind = centre(picture()).brightness();
    drawing.get()->object("@Veil").get<MeshRenderer>().material.color.a = 1;
    const int hidden = centre(picture()).brightness();
    EXPECT_EQ(hidden, 0) << "the opaque quad does not hide the box";
    drawing.get()->object("@Veil").get<MeshRenderer>().material.color.a = 0.5f;
    EXPECT_NEAR(centre(picture()).brightness(), behind, 1);
    EXPECT_GT(behind, 20);
}

// A wholly clear surface before the eye, glowing or not, shows nothing and costs nothing.
TEST_F(Pictures, AWhollyClearSurfaceIsNotDrawn) {
    drawing.get()->load(kVeil);
    Material& veil = drawing.get()->object("@Veil").get<MeshRenderer>().material;
    veil.color = {1, 0, 0, 0};
    veil.emission = {1, 0, 0, 1};
    const auto& stats = static_cast<GlRenderer&>(engine().render()).stats();
    const Texture clear = picture();
    const int drawsWithVeil = stats.drawCalls;
    drawing.get()->object("@Veil").get<MeshRenderer>().setEnabled(false);
    const Texture without = picture();
    EXPECT_EQ(drawsWithVeil, stats.drawCalls);
    EXPECT_EQ(clear.rgba, without.rgba);
}

TEST_F(Pictures, TheInterfaceIsDrawnOverTheSceneFromTheBottomLeft) {
    auto ui = std::make_unique<testing::FixedQuads>();
    // A red bar along the bottom left, and a picture whose top row is white and bottom
    // row blue, which must show the right way up.
    UiQuad bar;
    bar.min = {0, 0};
    bar.max = {200, 50};
    bar.color = {1, 0, 0, 1};
    auto twoRows = std::make_shared<Texture>();
    twoRows->width = 1;
    twoRows->height = 2;
    twoRows->rgba = {255, 255, 255, 255, 0, 0, 255, 255};
    UiQuad badge;
    badge.min = {600, 300};
    badge.max = {680, 420};
    badge.texture = twoRows;
    UiQuad halfRed = bar;
    halfRed.min = {1000, 600};
    halfRed.max = {1100, 700};
    halfRed.color = {1, 0, 0, 0.5f};
    ui->quads = {bar, badge, halfRed};
    engine().install(std::move(ui));

    const Texture p = picture();
    const auto fromBottom = [&](int x, int y) { return pixel(p, x, p.height - 1 - y); };
    EXPECT_EQ(fromBottom(100, 25).r, 255);
    EXPECT_EQ(fromBottom(100, 25).g, 0);
    EXPECT_EQ(fromBottom(100, 80).r, 0) << "the bar reaches too high";
    // The badge spans 300..420: its two rows are centred at 390 and 330.
    EXPECT_EQ(fromBottom(640, 390).b, 255);
    EXPECT_GT(fromBottom(640, 390).g, 245) << "the picture's top row is not at the top";
    EXPECT_LT(fromBottom(640, 330).g, 10) << "the picture's bottom row is not at the bottom";
    EXPECT_NEAR(fromBottom(1050, 650).r, 128, 2) << "half alpha does not blend";
}

// Drawing the scene behind a solid full-screen panel would be wasted; anything short of
// one (a seam, a hint of see-through, a picture that may have holes) must keep it.
TEST_F(Pictures, OnlyASolidPanelOverTheWholeFrameLeavesTheSceneUndrawn) {
    const Texture before = picture();
    const Vec2 whole{static_cast<float>(before.width), static_cast<float>(before.height)};
    auto opaquePixel = std::make_shared<Texture>();
    opaquePixel->width = opaquePixel->height = 1;
    opaquePixel->rgba = {0, 0, 255, 255};
    struct Case {
        const char* what;
        Vec2 max;
        float alpha;
        std::shared_ptr<const Texture> texture;
        bool sceneDrawn;
    };
    const Case cases[] = {
        {"solid over all", whole, 1, nullptr, false},
        {"a pixel short", whole - Vec2{0, 1}, 1, nullptr, true},
        {"nearly solid", whole, 0.99f, nullptr, true},
        {"a picture", whole, 1, opaquePixel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ui = std::make_unique<testing::FixedQuads>();
        UiQuad hiddenBelow{{0, 0}, {50, 50}, {0, 0}, {1, 1}, {1, 0, 0, 1}, nullptr};
        UiQuad panel{{0, 0}, c.max, {0, 0}, {1, 1}, {0, 0.5f, 0, c.alpha}, c.texture};
        UiQuad button{{100, 100}, {150, 150}, {0, 0}, {1, 1}, {1, 1, 1, 1}, nullptr};
        ui->quads = {hiddenBelow, panel, button};
        engine().install(std::move(ui));
        const Texture p = picture();
        const auto& stats = static_cast<GlRenderer&>(engine().render()).stats();
        EXPECT_EQ(stats.drawCalls > 0, c.sceneDrawn);
        if (c.sceneDrawn) continue;
        EXPECT_EQ(pixel(p, p.width / 2, p.height / 2).g, 128) << "the panel is not shown";
        EXPECT_EQ(pixel(p, 25, p.height - 25).r, 0) << "a quad beneath the panel shows";
        EXPECT_EQ(pixel(p, 125, p.height - 125).r, 255) << "a quad over the panel is lost";
    }
}

// The card's timer queries on the driver the tests draw with: each frame's drawing timed
// and read back later, never waited for, and no result read before it is there or taken
// when it cannot be one (this driver's first is the time since the machine started).
TEST_F(Pictures, TheCardTimesEachFrameWithoutBeingWaitedFor) {
    auto& renderer = static_cast<GlRenderer&>(engine().render());
    std::unique_ptr<CardTimer> card = makeGlCardTimer();
    ASSERT_NE(card, nullptr) << "desktop OpenGL 3.3 has timer queries";
    bool waited = false;
    FrameTiming timing(std::move(card), [&] { waited = true; });
    std::vector<float> timedByTheCard;
    for (int frame = 0; frame < 60 && timedByTheCard.size() < 3; ++frame) {
        timing.frameStarted(1);
        renderer.draw();
        for (const FrameWork& work : timing.frameDrawn()) {
            if (!work.lateCounts) timedByTheCard.push_back(work.seconds);
        }
    }
    ASSERT_GE(timedByTheCard.size(), 3u) << "the card's results never came";
    for (float seconds : timedByTheCard) {
        EXPECT_GT(seconds, 0);
        EXPECT_LT(seconds, 1);
    }
    EXPECT_FALSE(waited);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(Screenshots, AHeadlessRunWritesWhatThePlayerSees) {
    // Also starts Xvfb for the run when only a display can give a context.
    const DrawingEngine probe;
    if (!probe.get()) GTEST_SKIP() << probe.whyNot();
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("velmora_shot_" + std::to_string(getpid()) + ".png");
    const std::string command = std::string(VELMORA_BINARY) +
                                " --headless --scene RenderDemo --frames 3 --screenshot " +
                                out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::string error;
    const auto shot = readPng(out, error);
    std::filesystem::remove(out);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    // A dark room: mostly dark, and the flashlight's pool of light in the middle is
    // the brightest part of it.
    EXPECT_LT(meanBrightness(*shot), 60);
    int brightest = 0, brightestX = 0;
    for (int y = 0; y < shot->height; y += 4) {
        for (int x = 0; x < shot->width; x += 4) {
            if (pixel(*shot, x, y).brightness() > brightest) {
                brightest = pixel(*shot, x, y).brightness();
                brightestX = x;
            }
        }
    }
    EXPECT_GT(brightest, 60);
    EXPECT_GT(brightestX, shot->width / 4);
    EXPECT_LT(brightestX, shot->width * 3 / 4);
}

}  // namespace
}  // namespace velmora
