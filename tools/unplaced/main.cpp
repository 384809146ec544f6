// unplaced ASSETS_DIR [EXPLAINED.md]: the game's registered component classes that no
// scene or prefab under ASSETS_DIR places. A class listed in EXPLAINED.md as a line
// "- `Class`: why" is shown with its reason; any other unplaced class makes the exit
// status 1, so the check fails until the class is placed or its absence explained.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "game/game.h"

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A component entry is its class name as a key that opens a list item or follows "[",
// "{" or ","; a reference path ("@A:Class.method") or an override ("Leaf:Class.field")
// names a class without placing it.
std::set<std::string> placedClasses(const std::filesystem::path& assets) {
    static const std::regex kEntry(R"((?:^|[-\[{,])\s*([A-Za-z_][A-Za-z0-9_]*):)");
    std::set<std::string> placed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), kEntry), end; m != end; ++m) {
            placed.insert((*m)[1]);
        }
    }
    return placed;
}

// "- `Class`: why" lines.
std::map<std::string, std::string> explanations(const std::filesystem::path& file) {
    static const std::regex kLine(R"(^- `([A-Za-z0-9_]+)`: (.*)$)");
    std::map<std::string, std::string> reasons;
    std::istringstream lines(readAll(file));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, kLine)) reasons[m[1]] = m[2];
    }
    return reasons;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: unplaced ASSETS_DIR [EXPLAINED.md]\n";
        return 2;
    }
    velmora::ComponentRegistry registry;
    velmora::game::registerComponents(registry);
    const std::set<std::string> placed = placedClasses(argv[1]);
    const auto reasons = argc == 3 ? explanations(argv[2]) : std::map<std::string, std::string>{};
    int unexplained = 0;
    for (const std::string& name : registry.names()) {
        if (placed.contains(name)) continue;
        const auto reason = reasons.find(name);
        if (reason == reasons.end()) {
            std::cout << name << ": placed nowhere and not explained\n";
            ++unexplained;
        } else {
            std::cout << name << ": " << reason->second << "\n";
        }
    }
    return unexplained == 0 ? 0 : 1;
}
