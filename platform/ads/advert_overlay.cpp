/*
 * Builds the advert as one tree in the constructor: a root with the canvas, a picture that reports
 * clicks, two texts on it and a close button that starts hidden. The owner calls showCloseButton()
 * when closing is allowed, and destroying the overlay destroys the root. Presses go out through
 * the two callbacks; the overlay does not close itself.
 */
#include "platform/ads/advert_overlay.h"

#include "platform/ui/overlay_parts.h"

namespace velmora {

using overlay::addText;
using overlay::child;
using overlay::fillParent;

AdvertOverlay::AdvertOverlay(Scene& scene, bool personalised, Callbacks callbacks) {
    GameObject& root = scene.createObject("Advert");
    root.dontDestroyOnLoad();
    Canvas& canvas = root.add<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    root_ = root;

    GameObject& picture = child(root, "Picture");
    fillParent(picture.add<UiRect>());
    picture.add<Image>().color = {0.08f, 0.1f, 0.16f, 1};
    picture.add<Button>().onClick().addListener(callbacks.clicked);

    GameObject& title = child(picture, "Title");
    addText(title, "Advert", 64);
    GameObject& kind = child(picture, "Kind");
    UiRect& kindRect = kind.add<UiRect>();
    kindRect.anchorMin = {0, 0};
    kindRect.anchorMax = {1, 0};
    kindRect.pivot = {0.5f, 0};
    kindRect.anchoredPosition = {0, 40};
    kindRect.sizeDelta = {0, 60};
    // The wording is chosen once, at construction; a later change of consent does not alter an
    // advert already shown.
    label_ = addText(kind, personalised ? "Personalised advert" : "Advert not personalised", 28);

    GameObject& close = child(root, "Close");
    UiRect& closeRect = close.add<UiRect>();
    // Anchors and pivot all sit at (1, 1), so the offset of -24 on both axes moves the button
    // inward from that corner.
    closeRect.anchorMin = closeRect.anchorMax = {1, 1};
    closeRect.pivot = {1, 1};
    closeRect.anchoredPosition = {-24, -24};
    closeRect.sizeDelta = {88, 88};
    close.add<Image>().color = {0.85f, 0.85f, 0.85f, 1};
    Button& closeButton = close.add<Button>();
    closeButton.onClick().addListener(callbacks.closed);
    closeButton_ = closeButton;
    GameObject& cross = child(close, "Cross");
    addText(cross, "X", 48).color = {0.1f, 0.1f, 0.1f, 1};
    // LocalAdNetwork::close() refuses to act until this object is active.
    close.setActive(false);
}

AdvertOverlay::~AdvertOverlay() {
    if (root_) root_->scene().destroy(*root_);
}

void AdvertOverlay::showCloseButton() {
    closeButton_->gameObject().setActive(true);
}

bool AdvertOverlay::closeButtonShown() const {
    return closeButton_ && closeButton_->gameObject().activeSelf();
}

}  // namespace velmora
