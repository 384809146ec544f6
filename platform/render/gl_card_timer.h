#pragma once
// The graphics card's timer queries through OpenGL: core in desktop OpenGL 3.3, and on
// OpenGL ES 3 and WebGL 2 an extension a driver or browser may offer.

#include <memory>

#include "platform/render/frame_timing.h"

namespace velmora {

// Null when the current context has no timer queries.
std::unique_ptr<CardTimer> makeGlCardTimer();

}  // namespace velmora
