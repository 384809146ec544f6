#pragma once
// The graphics card's timer queries through OpenGL: core in desktop OpenGL 3.3, and on
// OpenGL ES 3 and WebGL 2 an extension a driver or browser may offer.

#include <memory>

#include "platform/render/frame_timing.h"

namespace velmora {

// Null when the current context has no timer queries.
std::unique_ptr<CardTimer> makeGlCardTimer();
// Whether the current context's timer queries time a whole frame. Mesa's software
// renderer's time only part of one (a frame of 24 ms as 5), and there waiting for the
// drawing costs nothing: the drawing is the processor's own work.
bool timesWholeFrames();

}  // namespace velmora
