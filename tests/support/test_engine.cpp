/*
 * Wraps a seeded, headless engine that tests drive frame by frame. Scenes enter through the file
 * scene manager, from YAML text or from a file, and input is followed by steps so that the game
 * gets to see it.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/input.h"
#include "game/game.h"
#include "platform/app/install.h"
#include "platform/scenefile/file_scene_manager.h"

namespace velmora::testing {

RunOptions headlessOptions() {
    RunOptions o;
    o.headless = true;
    o.seed = 12345;
    return o;
}

TestEngine::TestEngine(RunOptions options) : engine_(makeEngine(options)) {
    engine_->log().silence();
    game::registerComponents(engine_->registry());
}

TestEngine::~TestEngine() = default;

std::vector<GameObject*> TestEngine::load(const std::string& yaml) {
    auto& scenes = static_cast<FileSceneManager&>(engine_->scenes());
    return scenes.loader().buildFromText(yaml, "test.yaml");
}

std::string TestEngine::refusal(const std::string& yaml) {
    try {
        load(yaml);
    } catch (const SceneFileError& e) {
        // This looks at the whole scene, so the engine must hold no objects before the refused
        // text is tried.
        EXPECT_TRUE(scene().objects().empty()) << "a refused file left objects";
        return e.what();
    }
    ADD_FAILURE() << "the loader accepted:\n" << yaml;
    return "";
}

void TestEngine::loadScene(const std::string& nameOrPath) {
    static_cast<FileSceneManager&>(engine_->scenes()).loadNow(nameOrPath);
}

void TestEngine::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->frame(dt);
}

void TestEngine::tap(Vec2 at) {
    engine_->input().pointerDown(0, at);
    // A frame has to run while the finger is down, or press and lift would reach the game
    // together.
    step();
    engine_->input().pointerUp(0, at);
    step();
}

Vec2 TestEngine::screenMiddle() {
    const App& app = engine_->app();
    return {app.screenWidth() / 2.0f, app.screenHeight() / 2.0f};
}

void TestEngine::stepSeconds(float seconds, float dt) {
    float passed = 0;
    // The small tolerance keeps rounding in the sum from costing an extra frame. At 1/60 s a
    // frame, 0.04 s takes three frames.
    while (passed < seconds - 1e-6f) {
        engine_->frame(dt);
        passed += dt;
    }
}

GameObject& TestEngine::object(const std::string& path) {
    Ref<GameObject> found = engine_->scene().findPath(path);
    if (!found) {
        ADD_FAILURE() << "no object " << path;
        // ADD_FAILURE only records the failure; the throw is needed because there is no object to
        // return.
        throw MissingReference("no object " + path);
    }
    return *found;
}

}  // namespace velmora::testing
