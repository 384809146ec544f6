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

// The page reads an answer before it asks the next question.
const char* kept(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

// For the page and its tests: a value of the running scene, as --print writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_inspect(const char* query) {
    return kept(theRun().inspect(query));
}

// For the page and its tests: where an object is shown ("x y" in CSS pixels).
extern "C" EMSCRIPTEN_KEEPALIVE const char* velmora_where(const char* path) {
    return kept(theRun().whereShown(path));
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
