#pragma once
// The game itself as a separate process, for tests of the command line: its exit status
// and what it wrote to stdout and stderr together. Only for test programs that define
// VELMORA_BINARY, the path of the game they were built with.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace velmora::testing {

struct GameRun {
    int status = -1;
    std::string output;
};

inline GameRun runGame(const std::string& arguments) {
    GameRun run;
    FILE* pipe = popen((std::string(VELMORA_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace velmora::testing
