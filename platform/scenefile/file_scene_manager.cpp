/*
 * Keeps the list of scene names and swaps one scene for another. load() only notes a request in
 * pending_, where a later one replaces an earlier; applyPendingLoad() takes it and calls
 * loadNow(), which builds the new scene beside the old and destroys the old once the build has
 * succeeded. A refused load is logged and puts up a LoadErrorPanel whose button asks for the scene
 * at index 0.
 */
#include "platform/scenefile/file_scene_manager.h"

#include <yaml-cpp/yaml.h>

#include "platform/core/backend_access.h"
#include "platform/core/text_file.h"
#include "platform/core/yaml_reader.h"

namespace velmora {

namespace {
constexpr std::size_t kMaxListBytes = 1 << 20;
}  // namespace

FileSceneManager::FileSceneManager(Engine& engine, std::filesystem::path scenesDir,
                                   std::filesystem::path prefabDir)
    : engine_(engine), scenesDir_(std::move(scenesDir)), loader_(engine, std::move(prefabDir)) {
    const std::filesystem::path list = scenesDir_ / "scenes.yaml";
    // Without a list there are no indices, but scenes can still be loaded by name or path.
    if (!std::filesystem::exists(list)) return;
    std::string why;
    const auto text = readTextFile(list, kMaxListBytes, why);
    if (!text) throw SceneFileError(list.string() + ":1:1: " + why);
    try {
        const YamlNode scenes = loadYaml(*text, list.string())["scenes"];
        if (!scenes.IsSequence()) {
            throw SceneFileError(list.string() + ":1:1: expected 'scenes: [Menu, ...]'");
        }
        for (const auto& name : scenes) {
            if (!name.IsScalar()) {
                throw SceneFileError(yamlPlace(list.string(), name.Mark()) +
                                     ": expected a scene name");
            }
            names_.push_back(name.Scalar());
        }
    } catch (const YamlError& e) {
        throw SceneFileError(e.what());
    }
}

std::string FileSceneManager::nameAt(int index) const {
    return index >= 0 && index < count() ? names_[index] : std::string();
}

int FileSceneManager::indexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

std::filesystem::path FileSceneManager::fileFor(std::string_view nameOrPath) const {
    const std::filesystem::path asGiven(nameOrPath);
    // A path ending in .yaml is used as it stands; a name such as Menu becomes Menu.yaml in
    // scenesDir_.
    if (asGiven.extension() == ".yaml") return asGiven;
    return scenesDir_ / (std::string(nameOrPath) + ".yaml");
}

void FileSceneManager::load(std::string_view nameOrPath) {
    pending_ = std::string(nameOrPath);
}

void FileSceneManager::load(int index) {
    if (index < 0 || index >= count()) {
        engine_.log().error("no scene at index ", index);
        return;
    }
    pending_ = names_[index];
}

bool FileSceneManager::applyPendingLoad(BackendKey) {
    if (!pending_) return false;
    // The request is cleared before the load, so a file that fails is not tried again on the next
    // call.
    const std::string next = std::exchange(pending_, std::nullopt).value();
    try {
        loadNow(next);
        return true;
    } catch (const SceneFileError& e) {
        // The player stays where they were rather than in an empty scene, and is told.
        engine_.log().error(e.what());
        ++failedLoads_;
        // Assigning alone would build the new panel before destroying the old one, and both would
        // stand in the scene for a moment.
        errorPanel_.reset();
        errorPanel_ =
            std::make_unique<LoadErrorPanel>(engine_.scene(), e.what(), [this] { load(0); });
        return false;
    }
}

void FileSceneManager::loadNow(std::string_view nameOrPath) {
    const std::filesystem::path file = fileFor(nameOrPath);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        throw SceneFileError(file.string() + ":1:1: no such scene '" + std::string(nameOrPath) +
                             "'");
    }
    Scene& scene = engine_.scene();
    // Listed before the build adds its own roots to the same scene. Persistent roots are left out
    // and so survive.
    std::vector<GameObject*> old;
    for (GameObject* root : scene.roots()) {
        if (!root->persistent()) old.push_back(root);
    }
    // This throws on a bad file, so nothing of the old scene may be touched before it.
    SceneLoader::Built built = loader_.build(file);
    for (GameObject* root : old) scene.destroy(*root);
    scene.collectDestroyed(backendKey());
    const std::string stem = file.stem().string();
    // Set before the new objects wake, so code that runs then sees the new name and index. A scene
    // loaded by path goes by its stem, and its index is -1 if the list lacks that name.
    activeName_ =
        std::filesystem::path(nameOrPath).extension() == ".yaml" ? stem : std::string(nameOrPath);
    activeIndex_ = indexOf(activeName_);
    scene.setIdentity(activeName_, activeIndex_, backendKey());
    errorPanel_.reset();
    scene.wake(built.sleeping, backendKey());
    engine_.notifySceneLoaded();
}

GameObject& FileSceneManager::instantiatePrefab(std::string_view name, Vec3 position, Quat rotation,
                                                Transform* parent) {
    try {
        return loader_.instantiatePrefab(std::string(name), position, rotation, parent);
    } catch (const SceneFileError& e) {
        engine_.log().error(e.what());
        // The caller is promised a reference, so a failure cannot come back as null.
        throw MissingReference("prefab " + std::string(name) + " could not be made");
    }
}

}  // namespace velmora
