#pragma once
// An engine for tests: headless, silent, seeded, with the game's classes registered
// and objects made from YAML texts.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/app/options.h"

namespace velmora::testing {

RunOptions headlessOptions();

class TestEngine {
  public:
    explicit TestEngine(RunOptions options = headlessOptions());
    ~TestEngine();

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    Log& log() { return engine_->log(); }
    ComponentRegistry& registry() { return engine_->registry(); }

    // Objects from a scene-file text ("objects: [...]"), awake at once. Throws
    // SceneFileError for a bad text.
    std::vector<GameObject*> load(const std::string& yaml);
    // The loader's message for a text it must refuse; fails the test when the text is
    // accepted or leaves objects behind.
    std::string refusal(const std::string& yaml);
    // A scene from assets/scenes by name, or a file by path.
    void loadScene(const std::string& nameOrPath);

    void step(int frames = 1, float dt = 1.0f / 60.0f);
    // Steps whole frames until at least `seconds` of frame time have passed.
    void stepSeconds(float seconds, float dt = 1.0f / 60.0f);

    // A finger down at the screen point for a frame, then lifted.
    void tap(Vec2 at);
    Vec2 screenMiddle();

    // The object at "@Path"; fails the test when there is none.
    GameObject& object(const std::string& path);
    template <class T>
    T& get(const std::string& path) {
        return object(path).get<T>();
    }

  private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace velmora::testing
