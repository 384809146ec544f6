#pragma once
// The picture of a shown advert: a canvas above every other, filling the screen, that
// survives scene loads until the advert closes. Built from the interface's own
// components, so it is drawn, and pressed, like the rest of the interface.

#include <functional>

#include "engine/ui.h"

namespace velmora {

class AdvertOverlay {
  public:
    struct Callbacks {
        std::function<void()> clicked;
        std::function<void()> closed;
    };
    static constexpr int kSortingOrder = 10000;

    AdvertOverlay(Scene& scene, bool personalised, Callbacks callbacks);
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    void showCloseButton();
    bool closeButtonShown() const;
    GameObject& root() const { return *root_; }
    Button& closeButton() const { return *closeButton_; }
    const std::string& label() const { return label_->text; }

  private:
    Ref<GameObject> root_;
    Ref<Button> closeButton_;
    Ref<Text> label_;
};

}  // namespace velmora
