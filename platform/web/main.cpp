// The game's program in a browser: the page passes its address's options as the
// command line (?scene=Scen&seed=13 is --scene Scen --seed 13).

#include <emscripten.h>

#include <iostream>

#include "game/game.h"
#include "platform/app/options.h"
#include "platform/web/web_run.h"

namespace {

// The page calls into the run after main has returned, so it lives as long as the page.
velmora::WebRun& theRun() {
    static velmora::WebRun run;
    return run;
}

}  // namespace

// For the page and its tests: a value of the running scene, as --print writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_inspect(const char* query) {
    static std::string answer;
    answer = theRun().inspect(query);
    return answer.c_str();
}

int main(int argc, char** argv) {
    const velmora::ParsedOptions parsed = velmora::parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n" << velmora::usage();
        EM_ASM(
            {
                if (Module.onGameFailed) Module.onGameFailed(UTF8ToString($0));
            },
            parsed.error.c_str());
        return 2;
    }
    velmora::game::chooseDifficulty(parsed.options.difficulty);
    if (!theRun().start(parsed.options, velmora::game::registerComponents)) return 2;
    theRun().runFrames();
    return 0;
}
