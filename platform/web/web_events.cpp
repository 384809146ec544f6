/*
 * Passes the page's touches, mouse and keys to the engine's Input. Static callbacks find their
 * PageEvents through the user pointer and call its members. fingers_ gives the browser's
 * identifiers the engine's numbers and keysHeld_ remembers pressed keys, so that everything still
 * held can be let go when the page loses focus or is hidden.
 */
#include "platform/web/web_events.h"

#include <emscripten.h>

#include "platform/app/install.h"
#include "platform/web/browser_keys.h"
#include "platform/web/web_app.h"

namespace velmora {

namespace {

// The mouse is one more finger, named apart from every touch the browser numbers.
constexpr std::int64_t kMouse = -1;

}  // namespace

// The browser side keeps a bare `this`, so the object must stay at its address until the
// destructor removes the listeners.
PageEvents::PageEvents(Engine& engine, std::shared_ptr<WebCanvas> canvas)
    : engine_(engine), canvas_(std::move(canvas)) {
    const char* target = canvas_->selector().c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(target, this, EM_TRUE, onMouse);
    emscripten_set_mouseleave_callback(target, this, EM_TRUE, onMouse);
    // Keys are heard on the window, because a canvas gets them only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
}

PageEvents::~PageEvents() {
    // Clears every listener set through Emscripten's HTML5 calls, not just the ones set here.
    emscripten_html5_remove_all_event_listeners();
}

EM_BOOL PageEvents::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    // The event also lists fingers that did not change; passing those on would press a resting
    // finger again when a second one lands.
    for (int i = 0; i < event->numTouches; ++i) {
        if (event->touches[i].isChanged)
            static_cast<PageEvents*>(self)->touch(type, event->touches[i]);
    }
    // Taken by the game: no scrolling, no zooming, no mouse events made up after it.
    return EM_TRUE;
}

EM_BOOL PageEvents::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    static_cast<PageEvents*>(self)->mouse(type, *event);
    return EM_TRUE;
}

EM_BOOL PageEvents::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    // A key that is not taken keeps its meaning in the browser.
    return static_cast<PageEvents*>(self)->key(type, *event) ? EM_TRUE : EM_FALSE;
}

EM_BOOL PageEvents::onBlur(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<PageEvents*>(self)->releaseEverything();
    return EM_FALSE;
}

EM_BOOL PageEvents::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<PageEvents*>(self)->setHidden(event->hidden);
    return EM_FALSE;
}

void PageEvents::touch(int type, const EmscriptenTouchPoint& point) {
    Input& input = engine_.input();
    const Vec2 at = toPixels(point.targetX, point.targetY);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        input.pointerDown(fingers_.press(point.identifier), at);
        return;
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        // A finger already let go by releaseEverything has no number any more, so its further
        // moves are dropped.
        if (auto number = fingers_.find(point.identifier)) input.pointerMove(*number, at);
        return;
    }
    // Looks the number up and forgets it in one step, whether the touch ended or was cancelled.
    const std::optional<int> number = fingers_.lift(point.identifier);
    if (!number) return;
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
        input.pointerUp(*number, at);
    } else {
        input.pointerCancel(*number);
    }
}

void PageEvents::mouse(int type, const EmscriptenMouseEvent& event) {
    Input& input = engine_.input();
    const Vec2 at = toPixels(event.targetX, event.targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        // Button 0 is the main one; the others never press.
        if (event.button == 0) input.pointerDown(fingers_.press(kMouse), at);
        return;
    }
    const std::optional<int> held = fingers_.find(kMouse);
    // Without a press the mouse is not a finger, so plain hovering reports nothing.
    if (!held) return;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // Leaving the canvas counts as letting go, since a release outside would not be heard
        // here. Releasing another button meanwhile does not end the press.
        input.pointerMove(*held, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSELEAVE || event.button == 0) {
        fingers_.lift(kMouse);
        input.pointerUp(*held, at);
    }
}

bool PageEvents::key(int type, const EmscriptenKeyboardEvent& event) {
    const int code = keyCodeFromBrowserKey(event.key, static_cast<KeyLocation>(event.location));
    // Combinations with Ctrl, Meta or Alt are left to the browser's own shortcuts.
    if (code < 0 || event.ctrlKey || event.metaKey || event.altKey) return false;
    // A repeat is still taken, so that a held arrow does not scroll the page, but it is not a new
    // press.
    if (event.repeat) return true;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        keysHeld_.insert(code);
        engine_.input().keyDown(code);
    } else {
        keysHeld_.erase(code);
        engine_.input().keyUp(code);
    }
    return true;
}

void PageEvents::setHidden(bool hidden) {
    // Acts on real changes only, so pausing and resuming stay paired.
    if (hidden == hidden_) return;
    hidden_ = hidden;
    // Comes before the pause is announced, since releases made while the page is hidden may never
    // arrive.
    if (hidden) releaseEverything();
    engine_.notifyApplicationPause(hidden);
    // Web Audio plays on while the frame loop rests, so the sound is stopped by hand.
    EM_ASM(
        {
            var contexts = typeof AL != "undefined" ? AL.contexts : {};
            for (var id in contexts) {
                var audio = contexts[id].audioCtx;
                $0 ? audio.suspend() : audio.resume();
            }
        },
        hidden);
    if (hidden) {
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
    }
}

void PageEvents::releaseEverything() {
    Input& input = engine_.input();
    for (int code : keysHeld_) input.keyUp(code);
    keysHeld_.clear();
    // Cancelled rather than lifted, as the fingers did not really let go.
    for (int number : fingers_.liftAll()) input.pointerCancel(number);
}

// The browser counts y down from the top, the engine up from the bottom: at ratio 2 and height
// 800, (10, 100) becomes (20, 600).
Vec2 PageEvents::toPixels(long x, long y) const {
    const auto ratio = static_cast<float>(canvas_->pixelRatio());
    return {static_cast<float>(x) * ratio,
            static_cast<float>(canvas_->pixelHeight()) - static_cast<float>(y) * ratio};
}

void connectWindowEvents(Engine& engine) {
    // Throws std::bad_cast unless the installed app is a WebApp, so installApp has to run first.
    const auto& app = dynamic_cast<const WebApp&>(engine.app());
    auto events = std::make_shared<PageEvents>(engine, app.canvas());
    // The page calls in between frames and its events wait in the input's queue, so
    // there is nothing to fetch each frame: the source only keeps the listeners for as
    // long as the input they feed.
    engine.input().addSource([events](Input&, float) {});
}

}  // namespace velmora
