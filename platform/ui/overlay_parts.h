#pragma once
// The pieces the engine's own full-screen panels (the advert, a level that would not
// load) are made of: interface objects built in code rather than from a scene file.

#include <string>

#include "engine/ui.h"

namespace velmora::overlay {

GameObject& child(GameObject& parent, const char* name);
void fillParent(UiRect& rect);
// White text, centred in its rectangle and transparent to the pointer.
Text& addText(GameObject& object, std::string text, int size);

}  // namespace velmora::overlay
