#pragma once
// Scripted touches and keys for headless runs (--input FILE); the format is described in
// docs/input-script.md.

#include <filesystem>
#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"

namespace velmora {

// "file:line: reason"
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InputScript {
  public:
    // Both throw InputScriptError for a file that cannot be read or a bad line.
    static InputScript load(const std::filesystem::path& file);
    static InputScript parse(std::istream& in, const std::string& fileName);

    // Feeds the events that are due once `unscaledDt` more seconds have gone by; an
    // Input source.
    void play(Input& input, float unscaledDt);
    bool finished() const { return next_ == steps_.size() && drags_.empty(); }

  private:
    struct Step {
        enum class Kind { Tap, Down, Move, Up, Cancel, Drag, Key, KeyDown, KeyUp } kind;
        double time = 0;
        int id = 0;  // finger or key code
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        double seconds = 0;
    };
    struct Drag {
        int finger;
        Vec2 from, to;
        double start, end;
    };
    class Parser;
    void apply(const Step& step, Input& input);
    void advanceDrags(Input& input);

    std::vector<Step> steps_;
    size_t next_ = 0;
    double clock_ = 0;
    std::map<int, Vec2> fingers_;  // where each finger was last put
    std::vector<Drag> drags_;
};

}  // namespace velmora
