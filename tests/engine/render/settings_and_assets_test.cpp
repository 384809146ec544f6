#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render.h"
#include "platform/core/backend_access.h"
#include "platform/render/picture_loader.h"
#include "platform/render/png.h"
#include "tests/support/cache_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

using testing::TestEngine;

TEST(RenderSettings, ASceneSetsAmbientAndFogAndTheNextSceneStartsAfresh) {
    TestEngine engine;
    engine.load(R"(
objects:
  - name: Settings
    components:
      - RenderSettings:
          ambientLight: [0.1, 0.2, 0.3]
          ambientIntensity: 0.25
          fog: true
          fogColor: [0.5, 0, 0]
          fogMode: 0
          fogStartDistance: 2
          fogEndDistance: 9
)");
    Renderer& renderer = engine.engine().render();
    EXPECT_EQ(renderer.ambientLight(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(renderer.ambientIntensity(), 0.25f);
    EXPECT_TRUE(renderer.fog().enabled);
    EXPECT_EQ(renderer.fog().mode, FogMode::Linear);
    EXPECT_EQ(renderer.fog().endDistance, 9);

    // Game code writes the colour only; the alpha is left as it was.
    renderer.setAmbientLight({0.74f, 0.87f, 1, 0});
    EXPECT_EQ(renderer.ambientLight(), (Color{0.74f, 0.87f, 1, 1}));

    // The player's settings are not the scene's: they outlive it.
    renderer.setBrightness(0.8f);
    renderer.setRenderScale(0.5f);
    engine.loadScene("Empty");
    EXPECT_EQ(renderer.ambientLight(), Renderer::kDefaultAmbient);
    EXPECT_EQ(renderer.ambientIntensity(), 1);
    EXPECT_FALSE(renderer.fog().enabled);
    EXPECT_EQ(renderer.brightness(), 0.8f);
    EXPECT_EQ(renderer.renderScale(), 0.5f);
}

TEST(RenderSettings, ThePlayersSettingsStayWithinTheirRanges) {
    TestEngine engine;
    Renderer& renderer = engine.engine().render();
    EXPECT_EQ(renderer.brightness(), Renderer::kDefaultBrightness);
    EXPECT_EQ(renderer.renderScale(), 1);
    renderer.setBrightness(3);
    renderer.setRenderScale(0.01f);
    renderer.setHurtBlur(-1);
    renderer.setAmbientIntensity(-2);
    EXPECT_EQ(renderer.brightness(), 1);
    EXPECT_EQ(renderer.renderScale(), Renderer::kMinRenderScale);
    EXPECT_EQ(renderer.hurtBlur(), 0);
    EXPECT_EQ(renderer.ambientIntensity(), 0);
    renderer.setRenderScale(2);
    EXPECT_EQ(renderer.renderScale(), 1);
}

// Frames `interval` apart, each handing Auto its work as the renderer measured it, drawn
// at `drawnAt`, or with none at the scale of the moment.
struct Frames {
    float seconds;
    bool lateCounts = true;
    float interval = 1.0f / 60;
    float drawnAt = 0;
};
void drawFrames(TestEngine& engine, int count, const Frames& frames) {
    Renderer& renderer = engine.engine().render();
    for (int i = 0; i < count; ++i) {
        engine.step(1, frames.interval);
        const float scale = frames.drawnAt > 0 ? frames.drawnAt : renderer.renderScale();
        renderer.frameWorked({frames.seconds, scale, frames.lateCounts}, backendKey());
    }
}

// Auto weighs the frames' work against the cap the player chose, and leaves the scale
// where it is for the frames after a load, for a fixed choice and for the command line's.
TEST(RenderSettings, AutoFollowsTheFramesWorkAgainstTheFrameRateCap) {
    TestEngine engine;
    Renderer& renderer = engine.engine().render();
    const auto frames = [&](int count, float work, float interval = 1.0f / 60) {
        drawFrames(engine, count, {work, true, interval});
    };
    constexpr float kBetween30And60 = 0.025f;
    renderer.setAutoRenderScale();
    engine.engine().time().setTargetFrameRate(30);
    frames(300, kBetween30And60);
    EXPECT_EQ(renderer.renderScale(), 1) << "room to spare at 30 frames a second";
    engine.engine().time().setTargetFrameRate(60);
    engine.loadScene("Empty");
    frames(15, 10 * kBetween30And60);
    EXPECT_EQ(renderer.renderScale(), 1) << "a level's first frames compile and upload";
    frames(60, kBetween30And60);
    const float followed = renderer.renderScale();
    EXPECT_LT(followed, 1) << "too slow for 60";

    renderer.setRenderScale(0.75f);
    frames(300, 0.001f);
    EXPECT_EQ(renderer.renderScale(), 0.75f);
    renderer.setAutoRenderScale();
    EXPECT_EQ(renderer.renderScale(), 0.75f) << "Auto starts from the scale drawn now";
    frames(60, 0.001f, 1.0f / 20);
    EXPECT_LT(renderer.renderScale(), 0.75f)
        << "frames that come late are slow, however soon the drawing calls returned";

    renderer.pinRenderScale(0.6f, backendKey());
    EXPECT_FALSE(renderer.followsFrameTime());
    frames(300, 1);
    renderer.setRenderScale(1);
    EXPECT_EQ(renderer.renderScale(), 0.6f);
}

// The card's timing says how much of the cap the drawing takes, late frame or not; it
// reaches Auto a few frames late, so a frame drawn before the scale last moved is left out.
TEST(RenderSettings, AutoJudgesFramesTheCardTimedByTheirWorkAtTheScaleTheyWereDrawnAt) {
    TestEngine engine;
    Renderer& renderer = engine.engine().render();
    constexpr float kTooSlowFor60 = 0.025f;
    renderer.setAutoRenderScale();
    drawFrames(engine, 300, {0.004f, false, 1.0f / 20});
    EXPECT_EQ(renderer.renderScale(), 1) << "late, but not for the drawing";
    drawFrames(engine, 300, {kTooSlowFor60, false, 1.0f / 60, 0.5f});
    EXPECT_EQ(renderer.renderScale(), 1) << "drawn at another scale";
    drawFrames(engine, 60, {kTooSlowFor60, false});
    EXPECT_LT(renderer.renderScale(), 1);
}

TEST(RenderSettings, AHeadlessRunDrawsNoPictureAndSaysSo) {
    TestEngine engine;
    Texture picture;
    EXPECT_FALSE(engine.engine().render().capture(picture));
    EXPECT_FALSE(engine.engine().render().saveScreenshot("never.png"));
    EXPECT_TRUE(engine.log().contains("never.png"));
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

class PngFiles : public ::testing::Test {
  protected:
    PngFiles() { std::filesystem::create_directories(dir); }
    ~PngFiles() override { std::filesystem::remove_all(dir); }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velmora_png_" + std::to_string(getpid()));
};

TEST_F(PngFiles, APngKeepsItsPixelsAndRowOrder) {
    Texture written;
    written.width = 2;
    written.height = 2;
    written.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 10, 20, 30, 255};
    std::string error;
    ASSERT_TRUE(writePng(dir / "four.png", written, error)) << error;
    const auto read = readPng(dir / "four.png", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, 2);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, written.rgba);
}

// Decoded pictures kept in the cache: read back the same, decoded again when the file
// changes or the kept pixels are damaged, and a bad file is refused every time.
TEST_F(PngFiles, CachedPixelsFollowTheFileAndSurviveDamage) {
    const testing::CacheFolder cache("velmora-pictures");
    Texture red;
    red.width = 2;
    red.height = 1;
    red.rgba = {255, 0, 0, 255, 200, 0, 0, 255};
    Texture blue = red;
    blue.rgba = {0, 0, 255, 255, 0, 0, 200, 255};
    std::string error;
    const auto readAs = [&](const Texture& expected, const char* when) {
        SCOPED_TRACE(when);
        const auto read = readCachedPng(dir / "two.png", error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->name, "two");
        EXPECT_EQ(read->width, 2);
        EXPECT_EQ(read->height, 1);
        EXPECT_EQ(read->rgba, expected.rgba);
    };
    ASSERT_TRUE(writePng(dir / "two.png", red, error)) << error;
    readAs(red, "decoded");
    ASSERT_EQ(cache.files().size(), 1u);
    readAs(red, "from the cache");
    ASSERT_TRUE(writePng(dir / "two.png", blue, error)) << error;
    readAs(blue, "the file changed");
    EXPECT_EQ(cache.files().size(), 2u);
    for (const auto& file : cache.files()) std::filesystem::resize_file(file, 30);
    readAs(blue, "the kept pixels cut short");
    std::ofstream(dir / "two.png") << "not a picture";
    EXPECT_FALSE(readCachedPng(dir / "two.png", error));
    EXPECT_FALSE(readCachedPng(dir / "two.png", error));
}

// What a start read before its first frame, the next start in the same scene reads ahead.
class PicturesOfAStart : public PngFiles {
  protected:
    PicturesOfAStart() {
        std::string error;
        for (const auto& [name, picture] :
             {std::pair{"red", red}, {"blue", blue}, {"grey", grey}}) {
            EXPECT_TRUE(writePng(dir / (std::string(name) + ".png"), picture, error)) << error;
        }
    }
    PictureLoader loaderIn(const std::string& scene) {
        return PictureLoader(dir, scene, [this] { return starting; });
    }
    static Texture pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Texture t;
        t.width = t.height = 1;
        t.rgba = {r, g, b, 255};
        return t;
    }
    const testing::CacheFolder cache{"velmora-starts"};
    const Texture red = pixel(255, 0, 0), blue = pixel(0, 0, 255), grey = pixel(9, 9, 9);
    bool starting = true;
};

TEST_F(PicturesOfAStart, AreReadAheadByTheNextStartInTheSameScene) {
    {
        PictureLoader first = loaderIn("Menu");
        EXPECT_TRUE(first.readingAhead().empty());
        first.load("blue");
        first.load("red");
        starting = false;
        first.load("grey");  // after the first frame: not the start's
    }
    starting = true;
    PictureLoader second = loaderIn("Menu");
    EXPECT_EQ(second.readingAhead(), (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(second.load("red")->rgba, red.rgba);
    EXPECT_EQ(second.load("grey")->rgba, grey.rgba) << "one not read ahead";
    EXPECT_TRUE(loaderIn("Scen").readingAhead().empty()) << "another scene";
    EXPECT_TRUE(loaderIn("").readingAhead().empty()) << "no start";
}

TEST_F(PicturesOfAStart, ADamagedListOrAPictureGoneSinceLeavesLoadingAsEver) {
    loaderIn("Menu").load("blue");
    std::filesystem::remove(dir / "blue.png");
    {
        PictureLoader reading = loaderIn("Menu");
        ASSERT_EQ(reading.readingAhead(), std::vector<std::string>{"blue"});
        try {
            reading.load("blue");
            ADD_FAILURE() << "a picture gone is still loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find((dir / "blue.png").string()), std::string::npos)
                << e.what();
        }
    }
    for (const auto& file : cache.files()) {
        if (file.extension() == ".list") std::filesystem::resize_file(file, 20);
    }
    PictureLoader afterDamage = loaderIn("Menu");
    EXPECT_TRUE(afterDamage.readingAhead().empty());
    EXPECT_EQ(afterDamage.load("red")->rgba, red.rgba);
}

TEST_F(PngFiles, BadOrMissingTexturesAreRefusedNamingTheFile) {
    std::ofstream(dir / "broken.png") << "not a picture";
    std::string error;
    EXPECT_FALSE(readPng(dir / "broken.png", error));
    EXPECT_FALSE(error.empty());

    TestEngine engine;
    try {
        engine.engine().assets().load<Texture>("no_such_picture");
        ADD_FAILURE() << "a missing texture loaded";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("textures/no_such_picture.png"), std::string::npos)
            << e.what();
    }
}

// The face that fills the screen in the scares and the stains and damp laid over floors
// and walls are see-through pictures: unless they fade to nothing at every edge, the
// player sees the rectangle of a card instead of a face or a stain.
TEST(OverlayPictures, FadeToNothingAtEveryEdgeAndCoverTheirMiddle) {
    TestEngine engine;
    for (const char* name : {"screen_face", "stain", "damp"}) {
        SCOPED_TRACE(name);
        const auto picture = engine.engine().assets().load<Texture>(name);
        const auto alpha = [&](int x, int y) {
            return picture->rgba[(y * picture->width + x) * 4 + 3];
        };
        int edge = 0, most = 0;
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x) {
                const bool onEdge =
                    x == 0 || y == 0 || x == picture->width - 1 || y == picture->height - 1;
                (onEdge ? edge : most) = std::max(onEdge ? edge : most, int(alpha(x, y)));
            }
        }
        EXPECT_LE(edge, 16);
        EXPECT_GE(most, 200);
    }
}

}  // namespace
}  // namespace velmora
