#pragma once
// Every program the renderer may build, each variant of each pass, so they can all be
// checked without a context.

#include <vector>

#include "platform/render/shader_source.h"

namespace velmora {

std::vector<ShaderPair> everyShaderPair();

}  // namespace velmora
