#pragma once
// The layout step shared by the interface service and rectFrameOf.

#include "engine/ui.h"

namespace velmora {

// An object's frame inside its parent's: its rectangle placed in it, or the parent's own
// frame when it has none.
RectFrame placedIn(const RectFrame& parent, const UiRect* rect);

}  // namespace velmora
