#pragma once
// A linked vertex + fragment shader pair and its uniform locations.

#include <string_view>

#include "engine/math.h"
#include "platform/render/gl_objects.h"
#include "platform/render/shader_source.h"

namespace velmora {

class GlProgram {
  public:
    // The sources start below the version line, which the current context's dialect
    // decides (shader_source.h). Throws std::runtime_error with the driver's message
    // when a shader does not build.
    GlProgram(std::string_view vertexBody, std::string_view fragmentBody);
    explicit GlProgram(const ShaderPair& shaders) : GlProgram(shaders.vertex, shaders.fragment) {}

    void use() const { glUseProgram(program_.get()); }
    // -1 (which GL ignores) for a uniform the compiler optimised away. Looked up once
    // by the passes, as the lookup costs more than the upload.
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.get(), name); }

    void set(GLint at, int value) { glUniform1i(at, value); }
    void set(GLint at, float value) { glUniform1f(at, value); }
    void set(GLint at, Vec2 value) { glUniform2f(at, value.x, value.y); }
    void set(GLint at, Vec3 value) { glUniform3f(at, value.x, value.y, value.z); }
    void set(GLint at, Vec4 value) { glUniform4f(at, value.x, value.y, value.z, value.w); }
    void set(GLint at, const glm::mat3& value) {
        glUniformMatrix3fv(at, 1, GL_FALSE, &value[0][0]);
    }
    void set(GLint at, const Mat4& value) { glUniformMatrix4fv(at, 1, GL_FALSE, &value[0][0]); }

  private:
    GlProgramName program_;
};

}  // namespace velmora
