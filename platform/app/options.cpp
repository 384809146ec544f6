/*
 * Parses the command line into a RunOptions, stopping at the first mistake with a message in
 * `error`. Plain flags and --print-at are handled in the loop of parseOptions; options with one
 * value go through a table of setters that store the value and say whether it was good. Timed
 * prints are sorted at the end because RunProgress walks them once, front to back. After an error
 * the options may be half filled, so callers check `error` before using them.
 */
#include "platform/app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/render.h"

namespace velmora {

namespace {

// Succeeds only if the whole text is one number, so "12px" and "" fail. from_chars also refuses
// leading spaces, a '+' and values too big for the type, while strtod skips leading spaces. On
// failure a floating-point `out` has already been overwritten, so callers must not rely on its old
// value.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        out = static_cast<T>(std::strtod(text.c_str(), &end));
        return !text.empty() && end && *end == '\0';
    } else {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
}

// "WxH", each side 16..8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // For "800x600" x is 3, giving "800" and "600". A second 'x' stays in the height part, where
    // parseNumber stops at it and fails.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    const bool ok = parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h);
    constexpr int kMin = 16, kMax = 8192;
    if (!ok || w < kMin || h < kMin || w > kMax || h > kMax) return false;
    // Written only once both sides have passed, so a refused size leaves the earlier one.
    width = w, height = h;
    return true;
}

// Appends only when both parts are good. Zero seconds is allowed and prints after the first frame.
bool addTimedPrint(const std::string& when, const std::string& what,
                   std::vector<TimedPrint>& prints) {
    double seconds = 0;
    if (!parseNumber(when, seconds) || seconds < 0 || what.empty()) return false;
    prints.push_back({seconds, when, what});
    return true;
}

// "L,T,R,B" pixels, none negative.
bool parseInsets(const std::string& text, RunOptions& o) {
    int* sides[] = {&o.safeLeft, &o.safeTop, &o.safeRight, &o.safeBottom};
    size_t from = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The fourth side takes all that is left, so a fifth number fails: in "0,10,0,20,5" the
        // last piece is "20,5", which is no whole number.
        const size_t comma = i < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos) return false;
        int value = 0;
        if (!parseNumber(text.substr(from, comma - from), value) || value < 0) return false;
        *sides[i] = value;
        from = comma + 1;
    }
    return true;
}

bool oneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed) {
        if (value == a) return true;
    }
    return false;
}

}  // namespace

// Kept in step with parseOptions by hand. The 25 for --render-scale is written out here, while the
// parser takes its lower bound from Renderer::kMinRenderScale.
std::string usage() {
    return "usage: velmora [options]\n"
           "  --headless              no window, silent audio, fixed frame time\n"
           "  --scene NAME|PATH.yaml  start in this scene (default: the scene at index 0)\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of frame time\n"
           "  --dt D                  frame time of a headless run (default 1/60)\n"
           "  --seed N                repeatable random numbers\n"
           "  --input FILE            scripted touches, drags and keys\n"
           "  --print WHAT            after the run print @Path:Class.field, @Path:tag,\n"
           "                          @Path:active, @Path:position, @Path:rotation,\n"
           "                          @Path:Class.playing, time.scale or scene (repeatable)\n"
           "  --print-at S WHAT       print WHAT once the run's clock reaches S seconds\n"
           "                          (repeatable; printed in time order)\n"
           "  --log                   debug lines to stderr\n"
           "  --screenshot FILE.png   write what the player sees at the end of the run\n"
           "  --difficulty LEVEL      easy, medium or hard, as if chosen in the menu\n"
           "  --ads MODE              advert network: fill, nofill, loadfail, showfail\n"
           "  --prefs DIR             where preferences are kept\n"
           "  --audio-out FILE.wav    write the sound of the run to a WAV file\n"
           "  --size WxH              the window's size, or a headless run's screen\n"
           "  --safe-area L,T,R,B     pixels at each edge the interface keeps clear of\n"
           "  --render-scale PERCENT  draw the scene at this share of the screen (25..100),\n"
           "                          whatever the settings say\n";
}

// Repeating an option replaces its earlier value, except that --print and --print-at add to their
// lists.
ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    RunOptions& o = parsed.options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold references to `parsed`, so the table must not outlive this call. Where a
    // number is checked first, the comma expression stores it and then yields true; text is stored
    // first and then tested.
    const std::map<std::string, Setter> withValue = {
        {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
        {"--frames",
         [&](const std::string& v) {
             // Zero is accepted and ends the run before its first frame, as finished() is asked
             // before each one.
             long n = 0;
             return parseNumber(v, n) && n >= 0 && (o.frames = n, true);
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s = 0;
             return parseNumber(v, s) && s >= 0 && (o.seconds = s, true);
         }},
        // Below a ten-thousandth of a second a run of any length would never end.
        {"--dt",
         [&](const std::string& v) { return parseNumber(v, o.dt) && o.dt >= 1e-4f && o.dt <= 1; }},
        {"--seed",
         [&](const std::string& v) {
             // Unsigned, so from_chars refuses a minus sign rather than wrapping "-1" to a huge
             // seed.
             std::uint64_t n = 0;
             return parseNumber(v, n) && (o.seed = n, true);
         }},
        {"--input", [&](const std::string& v) { return !(o.inputScript = v).empty(); }},
        {"--print", [&](const std::string& v) { return o.prints.push_back(v), !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--difficulty",
         [&](const std::string& v) {
             return oneOf(o.difficulty = v, {"easy", "medium", "hard"});
         }},
        {"--ads",
         [&](const std::string& v) {
             return oneOf(o.ads = v, {"fill", "nofill", "loadfail", "showfail"});
         }},
        {"--prefs", [&](const std::string& v) { return !(o.prefsDir = v).empty(); }},
        {"--audio-out", [&](const std::string& v) { return !(o.audioOut = v).empty(); }},
        {"--size", [&](const std::string& v) { return parseSize(v, o.width, o.height); }},
        {"--safe-area", [&](const std::string& v) { return parseInsets(v, o); }},
        {"--render-scale",
         [&](const std::string& v) {
             int percent = 0;
             // Rounded, not truncated, because a fraction times 100 can land just under a whole
             // number: 0.29 * 100 in double is slightly less than 29, and a plain cast would make
             // it 28.
             const auto lowest = static_cast<int>(std::lround(Renderer::kMinRenderScale * 100));
             return parseNumber(v, percent) && percent >= lowest && percent <= 100 &&
                    (o.renderScalePercent = percent, true);
         }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--print-at") {
            // Both values must exist: with argc 4 and the option at 2, i + 2 is 4 and only one
            // argument follows.
            if (i + 2 >= argc) {
                parsed.error = "--print-at needs SECONDS and WHAT";
                return parsed;
            }
            if (!addTimedPrint(argv[i + 1], argv[i + 2], o.printsAt)) {
                parsed.error = std::string("bad value for --print-at: ") + argv[i + 1];
                return parsed;
            }
            i += 2;
        } else if (auto setter = withValue.find(arg); setter != withValue.end()) {
            if (i + 1 >= argc) {
                parsed.error = arg + " needs a value";
                return parsed;
            }
            // Taken whatever it looks like: "--scene --log" names a scene "--log" and does not
            // turn logging on.
            const std::string value = argv[++i];
            if (!setter->second(value)) {
                parsed.error = "bad value for " + arg + ": " + value;
                return parsed;
            }
        } else {
            parsed.error = "unknown option " + arg;
            return parsed;
        }
    }
    // Equal times keep the order they were given in.
    std::stable_sort(
        o.printsAt.begin(), o.printsAt.end(),
        [](const TimedPrint& a, const TimedPrint& b) { return a.seconds < b.seconds; });
    return parsed;
}

}  // namespace velmora
