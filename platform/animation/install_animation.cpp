#include "platform/animation/animation_players.h"
#include "platform/animation/clip_file.h"
#include "platform/app/install.h"
#include "platform/core/paths.h"

namespace velmora {

void installAnimation(Engine& engine, const RunOptions&) {
    engine.registry().add<Animation>("Animation");
    engine.assets().addLoader<AnimationClip>([](const std::string& name) {
        return loadAnimationClip(assetsDir() / "clips" / (name + ".yaml"));
    });
    engine.install(std::make_unique<AnimationPlayers>());
}

}  // namespace velmora
