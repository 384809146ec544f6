#pragma once
// In the browser there is no GL loader to ask: WebGL 2's calls are OpenGL ES 3.0's,
// linked directly. The renderer includes libepoxy's header by name; this stands there,
// with the one question of libepoxy's the renderer asks, and the names of the extensions
// it looks for (the card's timer queries).

#include <GLES3/gl3.h>
// After the types it builds on.
#include <GLES2/gl2ext.h>

// WebGL 2 is OpenGL ES 3.0, never desktop OpenGL.
inline bool epoxy_is_desktop_gl() {
    return false;
}
