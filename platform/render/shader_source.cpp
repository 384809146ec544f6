/*
 * Puts the lines that differ between contexts and variants in front of a shader body, and asks the
 * current context for its dialect.
 */
#include "platform/render/shader_source.h"

#include <epoxy/gl.h>

namespace velmora {

ShaderDialect currentShaderDialect() {
    return epoxy_is_desktop_gl() ? ShaderDialect::Desktop : ShaderDialect::Es;
}

std::string shaderSource(ShaderDialect dialect, std::string_view body) {
    // Phones' mid precision is too coarse for world positions and shadow depths.
    constexpr std::string_view kEs =
        "#version 300 es\n"
        "precision highp float;\n"
        "precision highp int;\n"
        "precision highp sampler2D;\n"
        "precision highp sampler2DShadow;\n";
    constexpr std::string_view kDesktop = "#version 330 core\n";
    // GLSL wants the #version line ahead of any other code, so it starts the text; lines made by
    // withSwitches() belong to the body passed in here.
    std::string source(dialect == ShaderDialect::Es ? kEs : kDesktop);
    source += body;
    return source;
}

std::string withSwitches(std::initializer_list<ShaderSwitch> switches, std::string_view body) {
    std::string source;
    for (const ShaderSwitch& s : switches) {
        if (s.on) source += std::string("#define ") + s.name + "\n";
    }
    source += body;
    return source;
}

}  // namespace velmora
