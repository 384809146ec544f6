/*
 * Builds an overlay out of ordinary scene objects: a canvas, a cover on it, and on the cover a
 * title, the reason and a button that runs the given callback. The tree goes when the panel does,
 * through root_.
 */
#include "platform/scenefile/load_error_panel.h"

#include "platform/ui/overlay_parts.h"

namespace velmora {

namespace {

// Spans the middle 80 percent of the parent's width (0.1 to 0.9) between two heights given as
// fractions; with no sizeDelta the anchors alone set the size.
UiRect& band(GameObject& object, float fromBottom, float toBottom) {
    UiRect& rect = object.add<UiRect>();
    rect.anchorMin = {0.1f, fromBottom};
    rect.anchorMax = {0.9f, toBottom};
    rect.sizeDelta = {0, 0};
    return rect;
}

}  // namespace

LoadErrorPanel::LoadErrorPanel(Scene& scene, const std::string& reason,
                               std::function<void()> back) {
    GameObject& root = scene.createObject("LoadError");
    root.add<Canvas>().sortingOrder = kSortingOrder;
    root_ = root;

    // The cover takes every touch, so nothing of the scene behind it is pressed.
    GameObject& cover = overlay::child(root, "Cover");
    overlay::fillParent(cover.add<UiRect>());
    cover.add<Image>().color = {0.05f, 0.05f, 0.07f, 0.96f};

    GameObject& title = overlay::child(cover, "Title");
    band(title, 0.66f, 0.8f);
    overlay::addText(title, "This level could not be loaded", 44);

    GameObject& detail = overlay::child(cover, "Reason");
    band(detail, 0.38f, 0.64f);
    overlay::addText(detail, reason, 20).color = {0.85f, 0.75f, 0.7f, 1};

    GameObject& button = overlay::child(cover, "BackToMenu");
    UiRect& rect = button.add<UiRect>();
    rect.anchoredPosition = {0, -160};
    rect.sizeDelta = {420, 90};
    button.add<Image>().color = {0.3f, 0.3f, 0.34f, 1};
    Button& press = button.add<Button>();
    press.onClick().addListener(std::move(back));
    back_ = press;
    overlay::addText(overlay::child(button, "Label"), "Back to the menu", 34);
}

LoadErrorPanel::~LoadErrorPanel() {
    // root_ is empty when the objects have already been destroyed, for instance with the scene
    // they stood in.
    if (root_) root_->scene().destroy(*root_);
}

}  // namespace velmora
