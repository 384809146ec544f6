/*
 * Collects raw pointer and key events in a queue and turns them, once a frame, into touches with
 * phases, key sets and smoothed axes. The pointer and key methods just append; what they report
 * does not show until beginFrame() drains the queue in order. The getters then read that frame's
 * result, so beginFrame() has to run before the code that asks. Fingers persist between frames in
 * fingers_, while order_ keeps the order in which they touched down.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Gives -1 for an unknown name. Named keys must match in lower case, while a single letter may be
// either: "W" gives 'w', the code getAxisRaw() looks for.
int keyCodeFromName(std::string_view name) {
    static const std::map<std::string, int, std::less<>> kNamed = {
        {"escape", keycode::kEscape},
        {"back", keycode::kEscape},
        {"return", keycode::kReturn},
        {"enter", keycode::kReturn},
        {"space", keycode::kSpace},
        {"backspace", keycode::kBackspace},
        {"up", keycode::kUp},
        {"down", keycode::kDown},
        {"left", keycode::kLeft},
        {"right", keycode::kRight},
        {"left shift", keycode::kLeftShift},
        {"right shift", keycode::kRightShift},
    };
    if (auto found = kNamed.find(name); found != kNamed.end()) return found->second;
    if (name.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalnum(c)) return std::tolower(c);
    }
    return -1;
}

void Input::pointerDown(int finger, Vec2 position) {
    queue_.push_back({Raw::Kind::Down, finger, position});
}
void Input::pointerMove(int finger, Vec2 position) {
    queue_.push_back({Raw::Kind::Move, finger, position});
}
void Input::pointerUp(int finger, Vec2 position) {
    queue_.push_back({Raw::Kind::Up, finger, position});
}
void Input::pointerCancel(int finger) {
    queue_.push_back({Raw::Kind::Cancel, finger, {}});
}
void Input::keyDown(int code) {
    queue_.push_back({Raw::Kind::KeyDown, code, {}});
}
void Input::keyUp(int code) {
    queue_.push_back({Raw::Kind::KeyUp, code, {}});
}

void Input::beginFrame(float unscaledDt, BackendKey) {
    // Sources run first so that what they queue is handled in this same frame.
    for (Source& source : sources_) source(*this, unscaledDt);
    // Ended and canceled fingers stay for the one frame that reports them and go here, before new
    // events, so their ids can be used again.
    std::erase_if(fingers_, [](const auto& f) { return f.second.ended || f.second.canceled; });
    std::erase_if(order_, [this](int id) { return !fingers_.contains(id); });
    pressed_.clear();
    released_.clear();

    std::vector<Raw> later;
    for (const Raw& e : std::exchange(queue_, {})) {
        auto finger = fingers_.find(e.id);
        const bool known = finger != fingers_.end();
        switch (e.kind) {
            case Raw::Kind::Down:
                if (known) break;
                fingers_[e.id] = {e.position, e.position, true, false, false};
                order_.push_back(e.id);
                break;
            case Raw::Kind::Move:
                if (known && !finger->second.ended) finger->second.position = e.position;
                break;
            case Raw::Kind::Up:
            case Raw::Kind::Cancel:
                if (!known) break;
                // A tap that starts and ends within one frame is still seen to begin.
                if (finger->second.began) {
                    // Held over to the next frame: a Down and Up queued together give Began now
                    // and Ended one frame later.
                    later.push_back(e);
                    break;
                }
                if (e.kind == Raw::Kind::Up) {
                    finger->second.position = e.position;
                    finger->second.ended = true;
                } else {
                    finger->second.canceled = true;
                }
                break;
            case Raw::Kind::KeyDown:
                // Key repeat can send more downs for a held key; insert() reports it as already
                // there, so pressed_ gets the first alone.
                if (held_.insert(e.id).second) pressed_.insert(e.id);
                break;
            case Raw::Kind::KeyUp:
                if (held_.erase(e.id)) released_.insert(e.id);
                break;
        }
    }
    // Goes in front of events that arrive before the next frame, which keeps them in order.
    queue_ = std::move(later);

    touches_.clear();
    for (int id : order_) {
        Finger& f = fingers_.at(id);
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        // Several moves in one frame make one delta: x going from 10 last frame through 12 to 15
        // gives 5.
        t.deltaPosition = f.began ? Vec2{0, 0} : f.position - f.lastFramePosition;
        t.deltaTime = unscaledDt;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
        } else if (t.deltaPosition != Vec2{0, 0}) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches_.push_back(t);
        f.lastFramePosition = f.position;
        f.began = false;
    }

    // Keyboard axes ease toward the keys at 3 units a second and snap through zero
    // when the direction reverses.
    for (const char* axisName : {"Horizontal", "Vertical"}) {
        const float target = getAxisRaw(axisName);
        float& value = smoothed_[axisName];
        // At 0.8 with the opposite key down, the value drops to 0 and then takes this frame's step
        // the other way.
        if (target != 0 && value * target < 0) value = 0;
        const float step = 3.0f * unscaledDt;
        // min and max stop it at the target: with frames of 0.1 s it goes 0, 0.3, 0.6, 0.9, 1.
        value = target > value ? std::min(target, value + step) : std::max(target, value - step);
    }
}

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw MissingReference("no touch " + std::to_string(index));
    }
    // Refers into touches_, which the next beginFrame() rebuilds; copy the Touch to keep it
    // longer.
    return touches_[index];
}

float Input::getAxisRaw(std::string_view name) const {
    const auto pair = [this](int negativeA, int negativeB, int positiveA, int positiveB) {
        const float positive = getKey(positiveA) || getKey(positiveB) ? 1.0f : 0.0f;
        const float negative = getKey(negativeA) || getKey(negativeB) ? 1.0f : 0.0f;
        return positive - negative;
    };
    if (name == "Horizontal") return pair('a', keycode::kLeft, 'd', keycode::kRight);
    if (name == "Vertical") return pair('s', keycode::kDown, 'w', keycode::kUp);
    if (name == "Jump") return getKey(keycode::kSpace) ? 1.0f : 0.0f;
    return 0;
}

float Input::getAxis(std::string_view name) const {
    // beginFrame() smooths just Horizontal and Vertical; other names, and those two before the
    // first frame, fall back to the raw value.
    if (auto found = smoothed_.find(name); found != smoothed_.end()) return found->second;
    return getAxisRaw(name);
}

bool Input::getButton(std::string_view name) const {
    return getAxisRaw(name) != 0;
}

}  // namespace velmora
