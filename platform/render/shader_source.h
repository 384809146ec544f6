#pragma once
// Our shaders are written once, in the part of GLSL that desktop OpenGL 3.3 and OpenGL ES
// 3.0 (WebGL 2) share; only the first lines differ, and they are chosen when a shader
// is built, by the context it is built in.

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

enum class ShaderDialect { Desktop, Es };

// The bodies of one program's two shaders, below the version line.
struct ShaderPair {
    std::string name;  // for messages and the shader check
    std::string vertex;
    std::string fragment;
};

// The dialect of the current context.
ShaderDialect currentShaderDialect();
// The version line (and, for ES, the default precisions) followed by `body`.
std::string shaderSource(ShaderDialect dialect, std::string_view body);

// A `#define NAME` line for each switch that is on, then `body`: a variant of a shader
// built for what it will draw. A software renderer runs both sides of every branch, so
// leaving out what a draw does not need is the cheap way to skip it.
struct ShaderSwitch {
    const char* name;
    bool on;
};
std::string withSwitches(std::initializer_list<ShaderSwitch> switches, std::string_view body);

}  // namespace velmora
