/*
 * Registers the Animation type, the loader that turns a clip name into its YAML file, and the
 * player that advances animations each frame.
 */
#include "platform/animation/animation_players.h"
#include "platform/animation/clip_file.h"
#include "platform/app/install.h"
#include "platform/core/paths.h"

namespace velmora {

void installAnimation(Engine& engine, const RunOptions&) {
    engine.registry().add<Animation>("Animation");
    // The loader keeps a reference to engine, which must outlive it.
    engine.assets().addLoader<AnimationClip>([&engine](const std::string& name) {
        const ModelSource models = [&engine](const std::string& model) {
            return std::shared_ptr<const Model>(engine.assets().load<Model>(model));
        };
        return loadAnimationClip(assetsDir() / "clips" / (name + ".yaml"), models);
    });
    engine.install(std::make_unique<AnimationPlayers>());
}

}  // namespace velmora
