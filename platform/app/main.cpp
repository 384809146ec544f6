/*
 * Turns the command line into a run and its exit status: 0 for help, 2 for bad options, otherwise
 * whatever the run returns.
 */
#include <iostream>

#include "game/game.h"
#include "platform/app/options.h"
#include "platform/app/run.h"

int main(int argc, char** argv) {
    const velmora::ParsedOptions parsed = velmora::parseOptions(argc, argv);
    // Help wins even if a later argument was wrong.
    if (parsed.help) {
        std::cout << velmora::usage();
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n" << velmora::usage();
        return 2;
    }
    velmora::game::chooseDifficulty(parsed.options.difficulty);
    return velmora::run(parsed.options, velmora::game::registerComponents, std::cout, std::cerr);
}
