#pragma once
// Touches, keys and axes, as the game reads them during a frame. Screen positions are
// pixels with the origin at the bottom left and y up. The platform (SDL events, an
// input script, a test) feeds raw events; beginFrame turns them into this frame's
// state. A mouse acts as finger 0.

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // movement since the previous frame, in pixels
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Key codes the game uses by number; printable keys use their lower-case character.
namespace keycode {
inline constexpr int kBackspace = 8;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;  // also the phone's back key
inline constexpr int kSpace = 32;
inline constexpr int kUp = 273;
inline constexpr int kDown = 274;
inline constexpr int kRight = 275;
inline constexpr int kLeft = 276;
inline constexpr int kRightShift = 303;
inline constexpr int kLeftShift = 304;
}  // namespace keycode

// Key names ("escape", "w", "space", "up") to codes; -1 for an unknown name.
int keyCodeFromName(std::string_view name);

class Input : public Service {
  public:
    // Something that feeds raw events once a frame (the window's event queue, an
    // input script), asked at the start of beginFrame with the frame time.
    using Source = std::function<void(Input&, float unscaledDt)>;
    void addSource(Source source) { sources_.push_back(std::move(source)); }

    // --- raw events, from the platform or a script; applied at the next beginFrame ---
    void pointerDown(int finger, Vec2 position);
    void pointerMove(int finger, Vec2 position);
    void pointerUp(int finger, Vec2 position);
    void pointerCancel(int finger);
    void keyDown(int code);
    void keyUp(int code);

    void beginFrame(float unscaledDt, BackendKey);

    // --- what the game reads ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const;
    bool getKey(int code) const { return held_.contains(code); }
    bool getKeyDown(int code) const { return pressed_.contains(code); }
    bool getKeyUp(int code) const { return released_.contains(code); }
    bool getKey(std::string_view name) const { return getKey(keyCodeFromName(name)); }
    bool getKeyDown(std::string_view name) const { return getKeyDown(keyCodeFromName(name)); }
    bool getKeyUp(std::string_view name) const { return getKeyUp(keyCodeFromName(name)); }
    // "Horizontal" (A/D, left/right) and "Vertical" (S/W, down/up) from the keys, -1..1,
    // eased in and out at 3 units a second; "Jump" is space. Unknown names give 0.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;
    bool getButton(std::string_view name) const;
    // A mouse or first finger held down, and where it is.
    bool pointerHeld() const { return !touches_.empty(); }

  private:
    struct Raw {
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
        int id;
        Vec2 position;
    };
    struct Finger {
        Vec2 position;
        Vec2 lastFramePosition;
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool moved = false;
    };
    std::vector<Source> sources_;
    std::vector<Raw> queue_;
    std::map<int, Finger> fingers_;
    std::vector<int> order_;  // fingers in the order they touched down
    std::vector<Touch> touches_;
    std::set<int> held_, pressed_, released_;
    std::map<std::string, float, std::less<>> smoothed_;
};

}  // namespace velmora
