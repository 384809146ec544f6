/*
 * Builds the engine in a fixed order: seed and log level first, then the scene manager, then the
 * parts one after another, so that later installers find the earlier ones in place. If a step
 * throws, the unfinished engine is destroyed on the way out.
 */
#include "platform/app/install.h"
#include "platform/core/paths.h"
#include "platform/scenefile/file_scene_manager.h"

namespace velmora {

std::unique_ptr<Engine> makeEngine(const RunOptions& options) {
    EngineOptions engineOptions;
    if (options.seed) {
        engineOptions.seed = *options.seed;
        engineOptions.seeded = true;
    }
    auto engine = std::make_unique<Engine>(engineOptions);
    if (options.log) {
        engine->log().echoToStderr(Log::Level::Debug);
    } else {
        engine->log().echoToStderr(Log::Level::Warning);
    }
    engine->install(std::make_unique<FileSceneManager>(*engine, assetsDir() / "scenes",
                                                       assetsDir() / "prefabs"));
    installSettings(*engine, options);
    // Started before installApp makes the window and collected only at installAudio, so the two
    // waits overlap.
    std::future<AudioOutput> audio = openAudioOutput(options);
    installPictures(*engine, options);
    installApp(*engine, options);
    installPrefs(*engine, options);
    installInput(*engine, options);
    // Comes after installApp and installInput, whose window and input it joins.
    connectWindowEvents(*engine);
    installPhysics(*engine, options);
    installNavigation(*engine, options);
    installAnimation(*engine, options);
    installAudio(*engine, std::move(audio));
    installRender(*engine, options);
    installModels(*engine, options);
    installUi(*engine, options);
    installAds(*engine, options);
    return engine;
}

}  // namespace velmora
