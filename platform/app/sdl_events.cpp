/*
 * Drains SDL's event queue and turns each event into pointer, key, pause or quit calls on the
 * engine. connectWindowEvents registers one pump as an input source, and each call of that source
 * runs pump, which passes events one by one to handle and its helpers. The pump remembers the held
 * mouse button, fingers and keys, so a loss of focus can end them all at once. Positions leave
 * here in pixels counted from the bottom left.
 */
#include "platform/app/sdl_events.h"

#include <SDL.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "engine/input.h"
#include "platform/app/install.h"
#include "platform/app/sdl_app.h"

namespace velmora {

namespace {

// freeFingerId withholds this id from a new touch while the mouse button is held.
constexpr int kMouseFinger = 0;

class EventPump {
  public:
    // The window is shared and so stays alive with the pump; the engine is a plain reference and
    // must outlive it.
    EventPump(Engine& engine, std::shared_ptr<SdlWindow> window)
        : engine_(engine), window_(std::move(window)) {
        // Touches arrive as touches only, not also as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }

    void pump(Input& input) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(input, event);
    }

  private:
    void handle(Input& input, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                engine_.app().quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_.notifyApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine_.notifyApplicationPause(false);
                break;
            case SDL_WINDOWEVENT:
                // A desktop window that loses the focus is a phone's app gone to the
                // background, and comes back the same way.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Held input ends before the pause is announced.
                    releaseEverything(input);
                    engine_.notifyApplicationPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    engine_.notifyApplicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                mouseButton(input, e.button);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only as a drag: without the button held there is no pointer to
                // move.
                if (mouseHeld_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.pointerMove(kMouseFinger, fromPoints(e.motion.x, e.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                finger(input, e.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key(input, e.key);
                break;
            default:
                break;
        }
    }

    // Window points (top left origin) to pixels from the bottom left.
    Vec2 fromPoints(float x, float y) const {
        // At 2 pixels per point and a height of 1440 pixels, the point (100, 50) becomes (200,
        // 1340).
        const float scale = window_->pixelsPerPoint();
        return {x * scale, static_cast<float>(window_->pixelHeight()) - y * scale};
    }

    void mouseButton(Input& input, const SDL_MouseButtonEvent& b) {
        if (b.button != SDL_BUTTON_LEFT || b.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 at = fromPoints(static_cast<float>(b.x), static_cast<float>(b.y));
        mouseHeld_ = b.type == SDL_MOUSEBUTTONDOWN;
        if (mouseHeld_) {
            input.pointerDown(kMouseFinger, at);
        } else {
            input.pointerUp(kMouseFinger, at);
        }
    }

    void finger(Input& input, const SDL_TouchFingerEvent& f) {
        // SDL gives touches as fractions of the window from the top left, so no point scale is
        // needed: (0.25, 0.25) in 1280 by 720 pixels becomes (320, 540).
        const Vec2 at{f.x * static_cast<float>(window_->pixelWidth()),
                      (1 - f.y) * static_cast<float>(window_->pixelHeight())};
        if (f.type == SDL_FINGERDOWN) {
            const int id = freeFingerId();
            fingers_[f.fingerId] = id;
            input.pointerDown(id, at);
            return;
        }
        const auto known = fingers_.find(f.fingerId);
        // A touch cancelled by releaseEverything is no longer known, so its later moves and lift
        // are ignored until it goes down again.
        if (known == fingers_.end()) return;
        if (f.type == SDL_FINGERMOTION) {
            input.pointerMove(known->second, at);
        } else {
            input.pointerUp(known->second, at);
            // Erasing comes after pointerUp, which still reads the id through the iterator, and
            // frees that id for the next touch.
            fingers_.erase(known);
        }
    }

    // The lowest id no finger (nor the held mouse) is using, as phones number them.
    int freeFingerId() const {
        std::set<int> used;
        for (const auto& [sdlId, id] : fingers_) used.insert(id);
        if (mouseHeld_) used.insert(kMouseFinger);
        // With 0 and 2 in use the result is 1; with none in use it is 0.
        int id = 0;
        while (used.contains(id)) ++id;
        return id;
    }

    void key(Input& input, const SDL_KeyboardEvent& k) {
        // The system's key repeat is dropped, so holding a key does not send keyDown again.
        if (k.repeat) return;
        const int code = keyCodeFromSdl(k.keysym.sym);
        if (code < 0) return;
        if (k.type == SDL_KEYDOWN) {
            keysHeld_.insert(code);
            input.keyDown(code);
        } else {
            keysHeld_.erase(code);
            input.keyUp(code);
        }
    }

    // Releases the window will never report once it has lost the focus.
    void releaseEverything(Input& input) {
        // Keys get an ordinary keyUp, while pointers are cancelled rather than lifted. Each record
        // is cleared after its loop, so nothing is released twice.
        for (int code : keysHeld_) input.keyUp(code);
        keysHeld_.clear();
        if (mouseHeld_) input.pointerCancel(kMouseFinger);
        mouseHeld_ = false;
        for (const auto& [sdlId, id] : fingers_) input.pointerCancel(id);
        fingers_.clear();
    }

    Engine& engine_;
    std::shared_ptr<SdlWindow> window_;
    bool mouseHeld_ = false;
    // From SDL's finger id to the small id given to the engine; an entry lasts from touch down
    // until lift or loss of focus.
    std::map<SDL_FingerID, int> fingers_;
    // Engine key codes, not SDL symbols, so they can go straight to keyUp.
    std::set<int> keysHeld_;
};

}  // namespace

int keyCodeFromSdl(int symbol) {
    switch (symbol) {
        case SDLK_UP:
            return keycode::kUp;
        case SDLK_DOWN:
            return keycode::kDown;
        case SDLK_RIGHT:
            return keycode::kRight;
        case SDLK_LEFT:
            return keycode::kLeft;
        case SDLK_AC_BACK:
            return keycode::kEscape;
        default:
            break;
    }
    // SDL's codes below 128 are the characters themselves (backspace, return, escape,
    // space, letters, digits, punctuation).
    if (symbol > 0 && symbol < 128) return std::tolower(symbol);
    return -1;
}

void connectWindowEvents(Engine& engine) {
    const auto* app = dynamic_cast<const SystemApp*>(&engine.app());
    // Without a visible window no source is added, so hidden runs take nothing from SDL's queue
    // here.
    if (!app || !app->window() || !app->window()->visible()) return;
    auto pump = std::make_shared<EventPump>(engine, app->window());
    // The lambda's copy of the pointer is what keeps the pump, and the keys and fingers it
    // remembers, alive between calls.
    engine.input().addSource([pump](Input& input, float) { pump->pump(input); });
}

}  // namespace velmora
