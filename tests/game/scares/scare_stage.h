#pragma once
// A bare stage for the ambient scares and creatures: bodies that walk into volumes, a
// volume at the origin for the scare under test, and the counts the tests read.

#include <string>

#include "engine/animation.h"
#include "tests/game/world/world_scene.h"

namespace velmora::testing {

inline const Vec3 kInVolume{0, 0, 0};
inline const Vec3 kFarAway{50, 50, 50};

class ScareStage : public WorldTest {
  protected:
    // `objects` is a list indented as under "objects:"; the player's body ("@Walker") and
    // a body of the hunter's ("@Other") come with it.
    void stage(const std::string& objects) {
        engine.load("objects:\n" + objects + body("Walker", "Player") + body("Other", "Enemy"));
    }
    // A 2-unit trigger volume at `position` carrying `component` (one "Class: {...}").
    static std::string volume(const std::string& name, const std::string& component,
                              const std::string& position = "[0, 0, 0]") {
        return "  - name: " + name + "\n    position: " + position +
               "\n    components:\n      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}\n" +
               "      - " + component + "\n";
    }
    // Walks `path` into the volume at the origin and out again.
    void passThrough(const std::string& path) {
        moveTo(path, kInVolume);
        moveTo(path, kFarAway);
    }
    bool exists(const std::string& path) { return bool(engine.scene().findPath(path)); }
    bool active(const std::string& path) { return engine.object(path).activeInHierarchy(); }
    bool playing(const std::string& path, const std::string& clip) {
        return engine.get<Animation>(path).isPlaying(clip);
    }
    int logLines(const std::string& text) {
        int count = 0;
        for (const Log::Line& line : engine.log().lines()) count += line.text == text;
        return count;
    }
    void freezeTime(bool frozen) { engine.engine().time().setTimeScale(frozen ? 0.0f : 1.0f); }
};

}  // namespace velmora::testing
