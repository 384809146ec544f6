#pragma once
// The interface service: lays out the live canvases each time it is asked, routes
// fingers to the elements under them and turns graphics into quads for the renderer.

#include <map>

#include "engine/input.h"
#include "engine/ui.h"
#include "platform/ui/font.h"

namespace velmora {

class RetainedUi : public Ui {
  public:
    // Without a font (nullptr) texts are not drawn; everything else works.
    RetainedUi(Engine& engine, std::unique_ptr<Font> font);

    void processInput() override;
    void collectDrawList(std::vector<UiQuad>& out) const override;
    GameObject* raycast(Vec2 screenPoint) const override;

    void attach(Canvas& canvas, BackendKey) override;
    void detach(Canvas& canvas, BackendKey) override;
    void attach(KeyboardStick& stick, BackendKey) override;
    void detach(KeyboardStick& stick, BackendKey) override;

  private:
    struct Element {
        Graphic* graphic;
        RectFrame frame;
    };
    struct Press {
        Ref<GameObject> target;
        Vec2 last;
        Vec2 pressedAt;
    };
    // Every live graphic with its frame, back to front.
    std::vector<Element> layout() const;
    // Adds the object's graphics and those below it; a root's frame is `outer` itself.
    void visit(GameObject& object, const RectFrame& outer, bool root,
               std::vector<Element>& out) const;
    void route(const Touch& touch);

    Engine& engine_;
    std::unique_ptr<Font> font_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<KeyboardStick>> sticks_;
    std::map<int, Press> presses_;
};

}  // namespace velmora
