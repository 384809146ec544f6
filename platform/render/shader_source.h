#pragma once
// Our shaders are written once, in the part of GLSL that desktop OpenGL 3.3 and OpenGL ES
// 3.0 (WebGL 2) share; only the first lines differ, and they are chosen when a shader
// is built, by the context it is built in.

#include <string>
#include <string_view>

namespace velmora {

enum class ShaderDialect { Desktop, Es };

// The dialect of the current context.
ShaderDialect currentShaderDialect();
// The version line (and, for ES, the default precisions) followed by `body`.
std::string shaderSource(ShaderDialect dialect, std::string_view body);

}  // namespace velmora
