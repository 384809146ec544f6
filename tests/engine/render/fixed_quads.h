#pragma once
// An interface that draws a fixed list of quads and has no elements, so that pictures
// and timings of the renderer do not depend on the interface's own layout.

#include <vector>

#include "engine/ui.h"

namespace velmora::testing {

class FixedQuads : public Ui {
  public:
    std::vector<UiQuad> quads;

    void collectDrawList(std::vector<UiQuad>& out) const override {
        out.insert(out.end(), quads.begin(), quads.end());
    }
    GameObject* raycast(Vec2) const override { return nullptr; }
    void attach(Canvas&, BackendKey) override {}
    void detach(Canvas&, BackendKey) override {}
    void attach(KeyboardStick&, BackendKey) override {}
    void detach(KeyboardStick&, BackendKey) override {}
};

}  // namespace velmora::testing
