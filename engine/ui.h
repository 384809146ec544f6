#pragma once
// On-screen interface: canvases, rectangles, images, texts, buttons, sliders, the touch
// look pad and pointer events.
//
// Layout. A Canvas covers the screen; its size in canvas units is the screen size divided
// by its scale, which follows the screen from a reference resolution. Every object below
// it may carry a UiRect: anchors (fractions of the parent's rectangle), a pivot (a
// fraction of its own), the pivot's position from the anchors and a size added to the
// anchors' span. An object without a UiRect fills its parent. Local coordinates of a
// rectangle are canvas units measured from its pivot, x right and y up; screen points are
// pixels from the bottom left. Rotation of interface objects is not applied; the x and y
// of their local scale are.
//
// Pointers. Every finger (the mouse is finger 0) that goes down is given to the topmost
// live element under it that is a raycast target (later siblings and children lie above,
// canvases of a higher sortingOrder above lower ones). From that object up through its
// parents, the first object that carries a live PointerHandler component receives the
// press; all of its handlers then get the drags and the release of that finger, and a
// click when the finger is released over an element that leads to the same object.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/render.h"

namespace velmora {

// One textured rectangle of the interface, in screen pixels (origin bottom left).
struct UiQuad {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    // Texture coordinates with (0, 0) at the texture's top left: uvMin is drawn at the
    // quad's top-left corner (min.x, max.y), uvMax at its bottom-right (max.x, min.y).
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Color color;
    std::shared_ptr<const Texture> texture;  // none: a plain coloured rectangle
};

struct ScreenRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Vec2 size() const { return max - min; }
};

// Where a rectangle lies on the screen: the screen point of its pivot, screen pixels per
// local unit, and its extent in local coordinates (from the pivot).
struct RectFrame {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Vec2 localMin{0, 0};
    Vec2 localMax{0, 0};

    Vec2 size() const { return localMax - localMin; }
    Vec2 toScreen(Vec2 local) const { return origin + local * scale; }
    Vec2 toLocal(Vec2 screen) const { return (screen - origin) / scale; }
    ScreenRect screenRect() const { return {toScreen(localMin), toScreen(localMax)}; }
};

class Canvas;
class UiRect;
class Graphic;
class KeyboardStick;

// The root of a tree of interface objects, drawn over the scene.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280, 720};
    // 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    bool scaleWithScreenSize = true;
    float scaleFactor = 1;  // screen pixels per canvas unit when not scaling with the screen
    int sortingOrder = 0;   // higher canvases lie above lower ones
    // Laid out inside the screen's safe area (clear of notches and rounded corners)
    // rather than over the whole screen: for controls, not for full-screen covers.
    bool inSafeArea = false;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    // Screen pixels per canvas unit.
    float scale() const;
    RectFrame frame() const;
};

class UiRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void fields(Fields& f) override;

    // Width and height in canvas units as laid out in the parent now; sizeDelta alone
    // outside a canvas.
    Vec2 size() const;
    // The rectangle in its own local coordinates (from the pivot).
    ScreenRect localRect() const;
    // Where the rectangle lies on the screen inside the parent's frame.
    RectFrame frameWithin(const RectFrame& parent) const;
};

// A subtree of the interface shown or hidden as one: while `visible` is false (and the
// group enabled) nothing at or below its object is drawn or takes a pointer, and the
// objects keep their own active flags.
class UiGroup : public Component {
  public:
    bool visible = true;

    void fields(Fields& f) override;
    bool hides() const { return isActiveAndEnabled() && !visible; }
};

// Where an object's rectangle lies on the screen now; nothing when no canvas holds it.
std::optional<RectFrame> rectFrameOf(const GameObject& object);
// A screen point in the rectangle's local coordinates (from its pivot, canvas units).
// False, leaving `localPoint` alone, when the rectangle is on no canvas.
bool screenPointToLocalPointInRectangle(const UiRect& rect, Vec2 screenPoint, Vec2& localPoint);
bool rectangleContainsScreenPoint(const UiRect& rect, Vec2 screenPoint);

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What a graphic draws with; the interface service provides it.
class UiPainter {
  public:
    virtual ~UiPainter() = default;
    virtual void image(const ScreenRect& area, Color color,
                       const std::shared_ptr<const Texture>& texture) = 0;
    virtual void text(const ScreenRect& area, const std::string& text, float pixelSize, Color color,
                      TextAnchor alignment) = 0;
};

// Something drawn in its rectangle: colour times its own alpha, which cross-fades move.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    void fields(Fields& f) override;

    float alpha() const { return alpha_; }
    // Sets the alpha at once and ends a running cross-fade.
    void setAlpha(float alpha);
    // Moves the alpha to `alpha` over `duration` seconds of game time, or of real time
    // when `ignoreTimeScale`. A duration of 0, or a graphic whose object is inactive,
    // takes the alpha at once. A new cross-fade replaces the running one; deactivating the
    // object leaves the alpha where the fade had brought it.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Colour as drawn: alpha applied and the tint of a button on the same object.
    Color drawColor() const;
    virtual void draw(const RectFrame& frame, UiPainter& painter) const = 0;

  private:
    Sequence fade(float from, float to, float duration, bool ignoreTimeScale);
    float alpha_ = 1;
    SequenceId fade_ = 0;
};

class Image : public Graphic {
  public:
    Asset<Texture> texture;  // none: a plain rectangle of the colour

    void fields(Fields& f) override;
    void draw(const RectFrame& frame, UiPainter& painter) const override;
};

// Text in the DejaVu Sans font, wrapped at the rectangle's width.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;                             // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;  // scene files write its number, 0..8

    void fields(Fields& f) override;
    void draw(const RectFrame& frame, UiPainter& painter) const override;
};

struct PointerEventData {
    // The finger id (the mouse is 0), or kKeyboardPointer for keys that drive a stick.
    static constexpr int kKeyboardPointer = -1;
    int pointerId = 0;
    Vec2 position{0, 0};       // screen pixels
    Vec2 delta{0, 0};          // screen pixels since this pointer's previous event
    Vec2 pressPosition{0, 0};  // where it went down
};

// A component that also derives from this receives the pointer events of its object.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
};

// The listeners of a click or a value change: methods bound in the scene file, called
// first, then those added from code. A listener added with an owner goes quiet when the
// owner is destroyed, so a component can register and never unregister.
template <class... Args>
class UiEvent {
  public:
    std::vector<MethodBinding> bindings;

    void addListener(std::function<void(Args...)> call) {
        listeners_.push_back({{}, nullptr, std::move(call)});
    }
    void addListener(Component& owner, std::function<void(Args...)> call) {
        listeners_.push_back({owner.liveness(), &owner, std::move(call)});
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        for (const MethodBinding& binding : bindings) {
            if constexpr (sizeof...(Args) == 0) {
                binding.invoke();
            } else {
                binding.invoke(args...);
            }
        }
        // A listener may add listeners; they hear the next event.
        const std::vector<Listener> now = listeners_;
        for (const Listener& l : now) {
            if (!l.owner) {
                l.call(args...);
            } else if (l.life->alive) {
                l.owner->engine().dispatch(*l.owner, "interface listener",
                                           [&] { l.call(args...); });
            }
        }
    }

  private:
    struct Listener {
        std::shared_ptr<Liveness> life;
        Component* owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

// Clicks when a pointer that went down on it is released over it. Tints the graphic on
// its object while pressed or not interactable.
class Button : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void fields(Fields& f) override;  // the scene binds "onClick" as a list of methods
    void onDisable() override { pressedBy_.clear(); }

    UiEvent<>& onClick() { return onClick_; }
    Color tint() const;

    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;
    void onPointerClick(const PointerEventData& e) override;

  private:
    UiEvent<> onClick_;
    std::vector<int> pressedBy_;
};

// A value in a range, set by dragging across its area from left to right. The fill's
// right anchor and the handle's anchors follow the value; the handle's parent is the area
// a drag maps onto (the slider's own rectangle without a handle).
class Slider : public Component, public PointerHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;

    void fields(Fields& f) override;  // "value", and "onValueChanged" as a list of methods
    void onEnable() override;

    float value() const { return value_; }
    // Clamps (and rounds, for whole numbers); raises value-changed when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(const PointerEventData& e) override { dragTo(e.position); }
    void onDrag(const PointerEventData& e) override { dragTo(e.position); }

  private:
    float constrained(float value) const;
    void dragTo(Vec2 screenPoint);
    void placeVisuals();
    float value_ = 0;
    UiEvent<float> onValueChanged_;
};

// The touch look pad: while a finger drags on it, the axes "Horizontal" and "Vertical"
// are the finger's speed in canvas units a second divided by dragSpeedForFullAxis, so the
// turn a drag makes does not depend on the frame rate. Both are 0 in a frame without
// movement. The first finger down on the pad drives it until it is lifted.
class TouchPad : public Component, public PointerHandler {
  public:
    float dragSpeedForFullAxis = 2500;
    // The player's inverted look: a drag right (or up) then reads as one left (or down).
    bool invertHorizontal = false;
    bool invertVertical = false;

    void fields(Fields& f) override;
    void onDisable() override { finger_.reset(); }

    float axis(std::string_view name) const;

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

  private:
    std::optional<int> finger_;
    Vec2 speed_{0, 0};
    std::uint64_t speedFrame_ = 0;
};

// On a desktop, W/A/S/D and the arrow keys press the on-screen stick as a finger would:
// while they are held, a pointer goes down at the stick's pivot moved by the keys'
// direction times `reach` of the stick's width and height, and is lifted when they are
// let go. The pointer events go to the handlers on this object.
class KeyboardStick : public Component {
  public:
    float reach = 1;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    // --- engine side: the interface calls it each frame right after input ---
    void feed(BackendKey);

  private:
    bool held_ = false;
    Vec2 last_{0, 0};
    Vec2 pressedAt_{0, 0};
};

class Ui : public Service {
  public:
    // Routes this frame's pointer events to interface elements.
    virtual void processInput() {}
    // Advances whatever the interface animates by itself.
    virtual void update(float dt, float unscaledDt) { (void)dt, (void)unscaledDt; }
    // What the renderer draws over the scene this frame, back to front.
    virtual void collectDrawList(std::vector<UiQuad>& out) const { (void)out; }
    // The topmost live raycast target under a screen point, or nullptr.
    virtual GameObject* raycast(Vec2 screenPoint) const = 0;

    // --- component side: live canvases and keyboard sticks announce themselves ---
    virtual void attach(Canvas& canvas, BackendKey) = 0;
    virtual void detach(Canvas& canvas, BackendKey) = 0;
    virtual void attach(KeyboardStick& stick, BackendKey) = 0;
    virtual void detach(KeyboardStick& stick, BackendKey) = 0;
};

}  // namespace velmora
