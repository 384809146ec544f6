#pragma once
// In the browser there is no GL loader to ask: WebGL 2's calls are OpenGL ES 3.0's,
// linked directly. The renderer includes libepoxy's header by name; this stands there.

#include <GLES3/gl3.h>
