/*
 * Small builders for interface objects: child makes a named object in its parent's scene, and the
 * others set up a rectangle or a label on it.
 */
#include "platform/ui/overlay_parts.h"

namespace velmora::overlay {

GameObject& child(GameObject& parent, const char* name) {
    return parent.scene().createObject(name, &parent.transform());
}

void fillParent(UiRect& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With anchors on the parent's corners, zero here means exactly the parent's size.
    rect.sizeDelta = {0, 0};
}

Text& addText(GameObject& object, std::string text, int size) {
    Text& label = object.add<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = {1, 1, 1, 1};
    label.raycastTarget = false;
    return label;
}

}  // namespace velmora::overlay
