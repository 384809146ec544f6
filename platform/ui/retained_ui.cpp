/*
 * Flattens the live canvases into one list of graphics with frames, which drawing walks forward
 * and hit testing walks backward, so whatever is painted last is hit first. The list is built anew
 * for each draw and each raycast, so neither sees stale frames. Input goes the other way: sticks
 * are fed first, then each touch is routed. The target found when a finger lands is kept in
 * presses_ and gets that finger's later events, wherever it moves.
 */
#include "platform/ui/retained_ui.h"

#include <algorithm>

#include "engine/input.h"
#include "platform/core/backend_access.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_events.h"

namespace velmora {

namespace {
// Borrows the font and the output list, so it must not outlive the collectDrawList call that makes
// it.
class QuadPainter : public UiPainter {
  public:
    QuadPainter(Font* font, std::vector<UiQuad>& out) : font_(font), out_(out) {}
    void image(const ScreenRect& area, Color color,
               const std::shared_ptr<const Texture>& texture) override {
        if (color.a <= 0) return;
        UiQuad q;
        q.min = area.min;
        q.max = area.max;
        q.color = color;
        q.texture = texture;
        out_.push_back(std::move(q));
    }
    void text(const ScreenRect& area, const std::string& text, float pixelSize, Color color,
              TextAnchor alignment) override {
        if (font_ && color.a > 0) font_->layout(area, text, pixelSize, color, alignment, out_);
    }

  private:
    Font* font_;
    std::vector<UiQuad>& out_;
};

template <class T>
void forget(std::vector<Ref<T>>& list, const T& item) {
    // Dead references go along with the item, so each attach or detach also tidies the list.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

bool containsPoint(const RectFrame& frame, Vec2 point) {
    const ScreenRect r = frame.screenRect();
    // A frame's corners can come swapped, so they are sorted on each axis first: (10, 0) and (4,
    // 8) become (4, 0) and (10, 8).
    return ScreenRect{glm::min(r.min, r.max), glm::max(r.min, r.max)}.contains(point);
}
}  // namespace

RetainedUi::RetainedUi(Engine& engine, std::unique_ptr<Font> font)
    : engine_(engine), font_(std::move(font)) {}

void RetainedUi::attach(Canvas& canvas, BackendKey) {
    // Forgetting first keeps a canvas in the list once; attaching it again moves it to the end.
    forget(canvases_, canvas);
    canvases_.emplace_back(canvas);
}
void RetainedUi::detach(Canvas& canvas, BackendKey) {
    forget(canvases_, canvas);
}
void RetainedUi::attach(KeyboardStick& stick, BackendKey) {
    forget(sticks_, stick);
    sticks_.emplace_back(stick);
}
void RetainedUi::detach(KeyboardStick& stick, BackendKey) {
    forget(sticks_, stick);
}

std::vector<RetainedUi::Element> RetainedUi::layout() const {
    std::vector<Canvas*> order;
    for (const Ref<Canvas>& c : canvases_) {
        if (c && c->isActiveAndEnabled()) order.push_back(c.get());
    }
    // Stable, so canvases of equal sortingOrder keep the order they were attached in: orders 1, 0,
    // 1 come out as second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<Element> elements;
    for (Canvas* canvas : order) visit(canvas->gameObject(), canvas->frame(), true, elements);
    return elements;
}

// Depth first, an object before its children, so children are drawn over their parent and later
// siblings over earlier ones.
void RetainedUi::visit(GameObject& object, const RectFrame& outer, bool root,
                       std::vector<Element>& out) const {
    // One look at each component: the casts are most of what a layout costs.
    const UiRect* rect = nullptr;
    bool canvas = false;
    bool hidden = false;
    // Where this object's own entries begin, so that they can be given a frame or dropped once all
    // components are seen.
    const size_t first = out.size();
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            // The frame stays empty here because the UiRect that decides it may come later among
            // the components.
            if (graphic->isActiveAndEnabled()) out.push_back({graphic, {}});
        } else if (auto* r = dynamic_cast<UiRect*>(c)) {
            if (!rect) rect = r;
        } else if (dynamic_cast<Canvas*>(c)) {
            canvas = true;
        } else if (auto* group = dynamic_cast<UiGroup*>(c)) {
            hidden = hidden || group->hides();
        }
    }
    // A canvas inside another is laid out and drawn as a root of its own.
    if (hidden || (canvas && !root)) {
        // Takes back the graphics just added; returning before the children leaves out the whole
        // subtree.
        out.resize(first);
        return;
    }
    const RectFrame frame = root ? outer : placedIn(outer, rect);
    for (size_t i = first; i < out.size(); ++i) out[i].frame = frame;
    for (Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) visit(child->gameObject(), frame, false, out);
    }
}

void RetainedUi::collectDrawList(std::vector<UiQuad>& out) const {
    QuadPainter painter(font_.get(), out);
    for (const Element& e : layout()) e.graphic->draw(e.frame, painter);
}

GameObject* RetainedUi::raycast(Vec2 screenPoint) const {
    const std::vector<Element> elements = layout();
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        // The topmost raycastTarget ends the search even if it has no handler, so it shields what
        // lies beneath.
        if (e->graphic->raycastTarget && containsPoint(e->frame, screenPoint)) {
            return &e->graphic->gameObject();
        }
    }
    return nullptr;
}

void RetainedUi::processInput() {
    std::erase_if(sticks_, [](const Ref<KeyboardStick>& s) { return !s; });
    // Walks a copy, since feed may attach or detach sticks; the check inside catches one that died
    // meanwhile.
    for (const Ref<KeyboardStick>& stick : std::vector(sticks_)) {
        if (stick) engine_.dispatch(*stick, "feed", [&] { stick->feed(backendKey()); });
    }
    for (const Touch& touch : engine_.input().touches()) route(touch);
}

void RetainedUi::route(const Touch& touch) {
    PointerEventData e;
    e.pointerId = touch.fingerId;
    e.position = touch.position;
    if (touch.phase == TouchPhase::Began) {
        GameObject* target = pointerTarget(raycast(touch.position));
        // A finger number can be used again, so its old press goes even when the new one hits
        // nothing.
        presses_.erase(touch.fingerId);
        if (!target) return;
        presses_[touch.fingerId] = {target, touch.position, touch.position};
        e.pressPosition = touch.position;
        sendPointerEvent(*target, PointerEvent::Down, e);
        return;
    }
    auto found = presses_.find(touch.fingerId);
    // A finger that landed on no target stays ignored until it lifts, even if it slides onto one.
    if (found == presses_.end() || touch.phase == TouchPhase::Stationary) return;
    Press& press = found->second;
    e.pressPosition = press.pressedAt;
    GameObject* target = press.target.get();
    // A finger that moved as it lifted still sends this last Drag before Up: from (10, 10) to (14,
    // 10) the delta is (4, 0).
    if (target && touch.position != press.last) {
        e.delta = touch.position - press.last;
        sendPointerEvent(*target, PointerEvent::Drag, e);
        e.delta = {0, 0};
    }
    press.last = touch.position;
    if (touch.phase == TouchPhase::Moved) return;
    // Ends the entry that `press` refers to, so `press` must not be used below.
    presses_.erase(found);
    if (!target) return;
    sendPointerEvent(*target, PointerEvent::Up, e);
    // A click needs a release over the same target; a cancelled touch gets Up alone.
    if (touch.phase == TouchPhase::Ended && pointerTarget(raycast(touch.position)) == target) {
        sendPointerEvent(*target, PointerEvent::Click, e);
    }
}

}  // namespace velmora
