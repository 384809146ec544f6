#include <cstdlib>
#include <string_view>

#include "platform/app/install.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/openal_backend.h"
#include "platform/audio/sound_recipe.h"
#include "platform/audio/synthesiser.h"
#include "platform/audio/wav_file.h"
#include "platform/core/beside.h"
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

}  // namespace

std::future<AudioOutput> openAudioOutput(const RunOptions& options) {
    // A recording needs the loopback device, with or without a window; one asked for
    // and impossible is an error of the run, not a silence.
    if (!options.audioOut.empty()) {
        return startBeside([file = options.audioOut]() -> AudioOutput {
            return {OpenAlBackend::recordingTo(file), {}};
        });
    }
    // A silent run (a test, a check) opens nothing, on no thread.
    if (silentWanted(options))
        return std::async(std::launch::deferred, [] { return AudioOutput{}; });
    return startBeside([]() -> AudioOutput {
        try {
            return {OpenAlBackend::toSpeakers(), {}};
        } catch (const std::exception& e) {
            return {nullptr, std::string("audio: ") + e.what() + "; sound stays silent"};
        }
    });
}

void installAudio(Engine& engine, std::future<AudioOutput> opening) {
    engine.registry().add<AudioSource>("AudioSource");
    engine.registry().add<AudioListener>("AudioListener");
    engine.registry().add<AudioReverbZone>("AudioReverbZone");
    AudioOutput output = opening.get();
    if (!output.warning.empty()) engine.log().warning(output.warning);
    engine.assets().addLoader<AudioClip>(soundLoader(output.backend != nullptr));
    engine.install(std::make_unique<AudioService>(engine, std::move(output.backend)));
}

}  // namespace velmora
