/*
 * Gives the engine its build settings, read from settings.yaml in the assets folder.
 */
#include "platform/app/install.h"
#include "platform/core/paths.h"
#include "platform/settings/file_settings.h"

namespace velmora {

void installSettings(Engine& engine, const RunOptions&) {
    engine.install(std::make_unique<FileSettings>(assetsDir() / "settings.yaml", engine.log()));
}

}  // namespace velmora
