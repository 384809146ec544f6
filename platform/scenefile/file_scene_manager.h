#pragma once
// The scene list (assets/scenes/scenes.yaml, index 0 first) and loading by name,
// index or path.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scenefile/load_error_panel.h"
#include "platform/scenefile/scene_loader.h"

namespace velmora {

class FileSceneManager : public SceneManager {
  public:
    // Reads the scene list from `scenesDir`/scenes.yaml; throws SceneFileError when
    // the list itself is bad.
    FileSceneManager(Engine& engine, std::filesystem::path scenesDir,
                     std::filesystem::path prefabDir);

    void load(std::string_view nameOrPath) override;
    void load(int index) override;
    int count() const override { return static_cast<int>(names_.size()); }
    std::string nameAt(int index) const override;
    int indexOf(std::string_view name) const override;
    const std::string& activeName() const override { return activeName_; }
    int activeIndex() const override { return activeIndex_; }
    GameObject& instantiatePrefab(std::string_view name, Vec3 position, Quat rotation,
                                  Transform* parent) override;
    bool applyPendingLoad(BackendKey) override;

    // Loads at once, replacing the current scene; throws SceneFileError (and keeps the
    // current scene) when the file is missing or bad.
    void loadNow(std::string_view nameOrPath);
    // The file a name or path stands for.
    std::filesystem::path fileFor(std::string_view nameOrPath) const;

    SceneLoader& loader() { return loader_; }
    // Loads the game asked for that were refused; each showed the player why.
    int failedLoads() const { return failedLoads_; }
    // The panel of the last refused load while it is up, or nullptr.
    const LoadErrorPanel* errorPanel() const { return errorPanel_.get(); }

  private:
    Engine& engine_;
    std::filesystem::path scenesDir_;
    SceneLoader loader_;
    std::vector<std::string> names_;
    std::string activeName_;
    int activeIndex_ = -1;
    std::optional<std::string> pending_;
    int failedLoads_ = 0;
    std::unique_ptr<LoadErrorPanel> errorPanel_;
};

}  // namespace velmora
