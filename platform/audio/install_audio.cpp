#include <cstdlib>
#include <string_view>

#include "platform/app/install.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/openal_backend.h"
#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/audio/wav_file.h"
#include "platform/core/paths.h"

namespace velmora {

namespace {

// Sounds the build made come first; hand-made ones may sit in the source tree. Where
// nothing will be heard, the samples stay in their files until something asks. A sound
// with a recipe but no file (the browser build ships recipes only, to keep its download
// small) is made from the recipe as it loads.
AssetStore::Loader<AudioClip> soundLoader(bool heard) {
    return [heard](const std::string& name) -> std::shared_ptr<AudioClip> {
        const std::string stem = name.ends_with(".wav") ? name.substr(0, name.size() - 4) : name;
        const std::string file = stem + ".wav";
        std::shared_ptr<AudioClip> clip;
        for (const auto& dir : {generatedAssetsDir() / "sounds", assetsDir() / "sounds"}) {
            if (!fileExists(dir / file)) continue;
            clip = std::make_shared<AudioClip>(heard ? readWav(dir / file)
                                                     : readWavLazily(dir / file));
            break;
        }
        const std::filesystem::path recipe = assetsDir() / "sounds" / (stem + ".yaml");
        if (!clip && fileExists(recipe)) {
            clip = std::make_shared<AudioClip>(synthesise(loadSoundRecipe(recipe)));
        }
        if (clip) clip->name = name;
        return clip;
    };
}

bool silentWanted(const RunOptions& options) {
    const char* wanted = std::getenv("VELMORA_AUDIO");
    return options.headless || (wanted && std::string_view(wanted) == "silent");
}

std::unique_ptr<AudioBackend> chooseBackend(const RunOptions& options, Log& log) {
    // A recording needs the loopback device, with or without a window; one asked for
    // and impossible is an error of the run, not a silence.
    if (!options.audioOut.empty()) return OpenAlBackend::recordingTo(options.audioOut);
    try {
        if (silentWanted(options)) return nullptr;
        return OpenAlBackend::toSpeakers();
    } catch (const std::exception& e) {
        log.warning("audio: ", e.what(), "; sound stays silent");
        return nullptr;
    }
}

}  // namespace

void installAudio(Engine& engine, const RunOptions& options) {
    engine.registry().add<AudioSource>("AudioSource");
    engine.registry().add<AudioListener>("AudioListener");
    engine.registry().add<AudioReverbZone>("AudioReverbZone");
    std::unique_ptr<AudioBackend> backend = chooseBackend(options, engine.log());
    engine.assets().addLoader<AudioClip>(soundLoader(backend != nullptr));
    engine.install(std::make_unique<AudioService>(engine, std::move(backend)));
}

}  // namespace velmora
