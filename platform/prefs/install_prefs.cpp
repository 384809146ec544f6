#include "platform/app/install.h"
#include "platform/prefs/file_prefs.h"

namespace velmora {

void installPrefs(Engine& engine, const RunOptions& options) {
    std::optional<std::filesystem::path> folder;
    if (!options.prefsDir.empty()) {
        folder = options.prefsDir;
    } else if (!options.headless) {
        // A headless run (tests, CI) keeps its preferences in memory unless told where they
        // go, so that it never changes the player's own.
        folder = userPrefsFolder();
        if (!folder)
            engine.log().warning("preferences: no HOME or XDG_DATA_HOME; they are kept in memory");
    }
    engine.install(std::make_unique<FilePrefs>(folder, engine.log()));
}

}  // namespace velmora
