/*
 * Builds a shader program from two source bodies: each is compiled under the current context's
 * dialect, then both are attached and linked. A failure at either step throws with the driver's
 * log, and the owning handles delete whatever was made by then.
 */
#include "platform/render/gl_program.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/shader_source.h"

namespace velmora {

namespace {

template <class GetLength, class GetLog>
std::string infoLog(GLuint name, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(name, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. At least one zeroed character is kept, so an
    // empty log still reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1));
    getLog(name, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

GlShader compile(GLenum kind, std::string_view body) {
    GlShader shader(glCreateShader(kind));
    const std::string source = shaderSource(currentShaderDialect(), body);
    const char* text = source.c_str();
    // The null lengths mean the text ends at its zero; OpenGL copies it, so the source may go
    // afterwards.
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        throw std::runtime_error(
            std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader: " + infoLog(shader.get(), glGetShaderiv, glGetShaderInfoLog));
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexBody, std::string_view fragmentBody)
    : program_(glCreateProgram()) {
    // Both handles go at the end of the constructor, but OpenGL keeps an attached shader until its
    // program is deleted.
    const GlShader vertex = compile(GL_VERTEX_SHADER, vertexBody);
    const GlShader fragment = compile(GL_FRAGMENT_SHADER, fragmentBody);
    glAttachShader(program_.get(), vertex.get());
    glAttachShader(program_.get(), fragment.get());
    glLinkProgram(program_.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        throw std::runtime_error("shader link: " +
                                 infoLog(program_.get(), glGetProgramiv, glGetProgramInfoLog));
    }
}

}  // namespace velmora
