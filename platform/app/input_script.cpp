/*
 * Reads a text script of timed touches and keys, then plays it into an Input as time goes by.
 * parse() runs each line through one Parser, which checks it and yields a Step; a bad line ends
 * the load with an error. play() then adds the frame's time to clock_, moves the drags under way
 * and applies the steps that have come due. It relies on the steps being in time order, which the
 * Parser enforces.
 */
#include "platform/app/input_script.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/core/text_file.h"

namespace velmora {

namespace {
// Frame times add up in float; an event due at 0.5 s must not slip a frame over that.
constexpr double kTimeSlack = 1e-6;
constexpr double kLargestNumber = 1e6;
// Scripts are written by hand or by a test; a bigger file is not one.
constexpr std::size_t kMaxScriptBytes = 16 << 20;
}  // namespace

// One Parser serves a whole script, since lastTime_ and down_ carry over from line to line.
class InputScript::Parser {
  public:
    explicit Parser(std::string fileName) : fileName_(std::move(fileName)) {}

    Step line(int lineNumber, const std::string& text) {
        number_ = lineNumber;
        words_.clear();
        std::istringstream in(text.substr(0, text.find('#')));
        for (std::string w; in >> w;) words_.push_back(w);
        // Thrown so that parse() can skip the line, which has no Step to return.
        if (words_.empty()) throw Blank{};
        if (words_.size() < 2) fail("expected a time and an event");
        Step step;
        step.time = number(0, "time");
        if (step.time < 0) fail("the time must not be negative");
        // Equal times are allowed and keep their order in the file.
        if (step.time < lastTime_) fail("the time goes back from " + format(lastTime_));
        lastTime_ = step.time;
        read(words_[1], step);
        return step;
    }

    struct Blank {};

  private:
    // The branches replace the whole Step, so each hands s.time back in. Argument indexes count
    // from the time: in "0.5 down 1 100 200" finger(2) reads 1 and point(3) reads 100 and 200.
    void read(const std::string& event, Step& s) {
        using K = Step::Kind;
        if (event == "tap") {
            arguments(2, "X Y");
            s = {K::Tap, s.time, 0, point(2), point(2), 0};
        } else if (event == "down" || event == "move") {
            arguments(3, "FINGER X Y");
            s = {event == "down" ? K::Down : K::Move, s.time, finger(2), point(3), point(3), 0};
            track(s.id, event == "down");
        } else if (event == "up" || event == "cancel") {
            arguments(1, "FINGER");
            s = {event == "up" ? K::Up : K::Cancel, s.time, finger(2), {}, {}, 0};
            track(s.id, false);
            down_.erase(s.id);
        } else if (event == "drag") {
            arguments(6, "FINGER X1 Y1 X2 Y2 SECONDS");
            s = {K::Drag, s.time, finger(2), point(3), point(5), number(7, "duration")};
            if (s.seconds < 0) fail("the duration must not be negative");
        } else if (event == "key" || event == "keydown" || event == "keyup") {
            arguments(1, "NAME");
            const int code = keyCodeFromName(words_[2]);
            if (code < 0) fail("unknown key " + words_[2]);
            s = {event == "key" ? K::Key : event == "keydown" ? K::KeyDown : K::KeyUp,
                 s.time,
                 code,
                 {},
                 {},
                 0};
        } else {
            fail("unknown event " + event +
                 " (tap, down, move, up, cancel, drag, key, keydown, keyup)");
        }
    }

    // A finger must be down before it moves or lifts, and up before it goes down again.
    void track(int finger, bool goingDown) {
        const bool isDown = down_.contains(finger);
        if (goingDown && isDown) fail("finger " + std::to_string(finger) + " is already down");
        if (!goingDown && !isDown) fail("finger " + std::to_string(finger) + " is not down");
        down_.insert(finger);
    }

    void arguments(size_t count, const std::string& expected) {
        if (words_.size() != count + 2) fail(words_[1] + " takes " + expected);
    }
    double number(size_t index, const std::string& what) {
        const std::string& w = words_[index];
        double value = 0;
        // The whole word must be used up, so "12px" is refused. from_chars accepts "inf" and
        // "nan", which the check below catches.
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (error != std::errc() || end != w.data() + w.size()) fail("bad " + what + ": " + w);
        // A point or a time that is nowhere would carry the player's view, and every
        // event after it, off with it.
        if (!std::isfinite(value) || std::abs(value) > kLargestNumber) {
            fail("bad " + what + ": " + w + " (a number between -1e6 and 1e6)");
        }
        return value;
    }
    Vec2 point(size_t index) {
        return {static_cast<float>(number(index, "position")),
                static_cast<float>(number(index + 1, "position"))};
    }
    int finger(size_t index) {
        const double id = number(index, "finger");
        // The cast is in range because number() stops at 1e6; 1.5 becomes 1, differs and fails.
        if (id < 0 || id != static_cast<int>(id)) fail("bad finger: " + words_[index]);
        return static_cast<int>(id);
    }
    static std::string format(double t) {
        std::ostringstream out;
        out << t;
        return out.str();
    }
    [[noreturn]] void fail(const std::string& reason) const {
        throw InputScriptError(fileName_ + ":" + std::to_string(number_) + ": " + reason);
    }

    std::string fileName_;
    int number_ = 0;
    std::vector<std::string> words_;
    double lastTime_ = 0;
    std::set<int> down_;
};

InputScript InputScript::load(const std::filesystem::path& file) {
    std::string why;
    const auto text = readTextFile(file, kMaxScriptBytes, why);
    if (!text)
        throw InputScriptError(file.string() + ": cannot read the input script (" + why + ")");
    std::istringstream in(*text);
    return parse(in, file.string());
}

InputScript InputScript::parse(std::istream& in, const std::string& fileName) {
    InputScript script;
    Parser parser(fileName);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        try {
            // A blank or comment line adds no step but still counts, so errors name the line an
            // editor shows.
            script.steps_.push_back(parser.line(number, text));
        } catch (const Parser::Blank&) {
        }
    }
    return script;
}

void InputScript::play(Input& input, float unscaledDt) {
    clock_ += unscaledDt;
    // Has to come before the loop: a drag begun there would otherwise move, or even end, in the
    // frame it went down.
    advanceDrags(input);
    // Takes all steps due by now, several in one frame if it was long. next_ just moves forward,
    // so a step is applied once.
    for (; next_ < steps_.size() && steps_[next_].time <= clock_ + kTimeSlack; ++next_) {
        apply(steps_[next_], input);
    }
}

void InputScript::apply(const Step& s, Input& input) {
    using K = Step::Kind;
    switch (s.kind) {
        case K::Tap:
            input.pointerDown(0, s.from);
            // Input holds this up back a frame, so the touch lasts from one frame into the next.
            input.pointerUp(0, s.from);
            break;
        case K::Down:
            input.pointerDown(s.id, s.from);
            break;
        case K::Move:
            input.pointerMove(s.id, s.from);
            break;
        case K::Up:
            // The script gives no place for an up, so the finger lifts where its last down or move
            // put it.
            input.pointerUp(s.id, fingers_[s.id]);
            break;
        case K::Cancel:
            input.pointerCancel(s.id);
            break;
        case K::Drag:
            input.pointerDown(s.id, s.from);
            // Drags move from the next frame on, so the finger is first seen where it went down.
            drags_.push_back({s.id, s.from, s.to, s.time, s.time + s.seconds});
            break;
        case K::Key:
            // Both in one frame: Input marks a key that was not held as pressed and released.
            input.keyDown(s.id);
            input.keyUp(s.id);
            break;
        case K::KeyDown:
            input.keyDown(s.id);
            break;
        case K::KeyUp:
            input.keyUp(s.id);
            break;
    }
    if (s.kind == K::Tap || s.kind == K::Down || s.kind == K::Move) fingers_[s.id] = s.from;
}

void InputScript::advanceDrags(Input& input) {
    std::erase_if(drags_, [&](Drag& d) {
        const double span = d.end - d.start;
        // Zero seconds would divide by zero, so such a drag counts as done. From 0 to 100 between
        // 1 s and 2 s, a clock of 1.25 gives t 0.25 and position 25.
        const double t = span > 0 ? std::min(1.0, (clock_ - d.start) / span) : 1.0;
        const Vec2 at = d.from + (d.to - d.from) * static_cast<float>(t);
        if (clock_ + kTimeSlack < d.end) {
            input.pointerMove(d.finger, at);
            return false;
        }
        // Lifts at the exact end, however far past it the clock has gone.
        input.pointerUp(d.finger, d.to);
        return true;
    });
}

}  // namespace velmora
