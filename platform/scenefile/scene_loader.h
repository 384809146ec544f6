#pragma once
// Scene and prefab files -> objects. A bad file is refused whole: nothing of it stays
// in the scene, and the message says file:line:column: what.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

class YamlNode;

class SceneFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SceneLoader {
  public:
    SceneLoader(Engine& engine, std::filesystem::path prefabDir);
    ~SceneLoader();

    struct Built {
        std::vector<GameObject*> roots;
        std::vector<Component*> sleeping;  // not yet awake: Scene::wake them
    };
    // Builds every object of the file (and its part files) into the engine's scene,
    // held back from waking, so that the scene it replaces can go first. Throws
    // SceneFileError and leaves the scene as it was.
    Built build(const std::filesystem::path& file);
    // Builds an object tree from a YAML text, `origin` naming it in messages; awake at
    // once. References may reach any object already in the scene.
    std::vector<GameObject*> buildFromText(const std::string& text, const std::string& origin);
    // One prefab instance, awake and placed.
    GameObject& instantiatePrefab(const std::string& name, Vec3 position, Quat rotation,
                                  Transform* parent);

    // What one build keeps between making objects and filling in their fields.
    struct Context;

  private:
    struct PrefabFile;
    Built buildDocument(const YamlNode& root, const std::string& origin,
                        const std::filesystem::path& dir, bool wakeNow, bool replacesScene);
    // The prefab of that name, read once; `place` ("file:line:column") is where a
    // message about it points.
    const PrefabFile& prefab(const std::string& name, const std::string& place);

    Engine& engine_;
    std::filesystem::path prefabDir_;
    std::map<std::string, std::unique_ptr<PrefabFile>> prefabs_;
};

}  // namespace velmora
