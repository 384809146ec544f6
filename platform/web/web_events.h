#pragma once
// The page's events as the engine's input: touches with every finger, the mouse as one
// finger, keys, and the tab losing the focus or being hidden (the game pauses, its
// sound stops and the frame loop rests until the tab shows again).

#include <emscripten/html5.h>

#include <memory>
#include <set>

#include "engine/engine.h"
#include "engine/input.h"
#include "platform/app/finger_numbers.h"
#include "platform/web/web_canvas.h"

namespace velmora {

class PageEvents {
  public:
    PageEvents(Engine& engine, std::shared_ptr<WebCanvas> canvas);
    ~PageEvents();
    PageEvents(const PageEvents&) = delete;
    PageEvents& operator=(const PageEvents&) = delete;

  private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

    void touch(int type, const EmscriptenTouchPoint& point);
    void mouse(int type, const EmscriptenMouseEvent& event);
    bool key(int type, const EmscriptenKeyboardEvent& event);
    void setHidden(bool hidden);
    // Releases the page will never report once it has lost the focus.
    void releaseEverything();
    // CSS pixels from the canvas's top left to drawing-buffer pixels from its bottom left.
    Vec2 toPixels(long x, long y) const;

    Engine& engine_;
    std::shared_ptr<WebCanvas> canvas_;
    FingerNumbers fingers_;
    std::set<int> keysHeld_;
    bool hidden_ = false;
};

}  // namespace velmora
