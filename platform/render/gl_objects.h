#pragma once
// Owning handles for OpenGL object names: each deletes its object when it goes.
// They need the context that made them to be current, which the renderer sees to by
// outliving none of them.

#include <epoxy/gl.h>

#include <utility>

namespace velmora {

template <void (*Delete)(GLuint)>
class GlName {
  public:
    GlName() = default;
    explicit GlName(GLuint name) : name_(name) {}
    ~GlName() { reset(); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

  private:
    void reset() {
        if (name_) Delete(name_);
        name_ = 0;
    }
    GLuint name_ = 0;
};

namespace gl_delete {
inline void buffer(GLuint n) {
    glDeleteBuffers(1, &n);
}
inline void vertexArray(GLuint n) {
    glDeleteVertexArrays(1, &n);
}
inline void texture(GLuint n) {
    glDeleteTextures(1, &n);
}
inline void framebuffer(GLuint n) {
    glDeleteFramebuffers(1, &n);
}
inline void renderbuffer(GLuint n) {
    glDeleteRenderbuffers(1, &n);
}
inline void program(GLuint n) {
    glDeleteProgram(n);
}
inline void shader(GLuint n) {
    glDeleteShader(n);
}
inline void sampler(GLuint n) {
    glDeleteSamplers(1, &n);
}
inline void query(GLuint n) {
    glDeleteQueries(1, &n);
}
}  // namespace gl_delete

using GlBuffer = GlName<gl_delete::buffer>;
using GlVertexArray = GlName<gl_delete::vertexArray>;
using GlTexture = GlName<gl_delete::texture>;
using GlFramebuffer = GlName<gl_delete::framebuffer>;
using GlRenderbuffer = GlName<gl_delete::renderbuffer>;
using GlProgramName = GlName<gl_delete::program>;
using GlShader = GlName<gl_delete::shader>;
using GlSampler = GlName<gl_delete::sampler>;
using GlQuery = GlName<gl_delete::query>;

// A new name from one of the glGen* functions, owned by `Handle`.
template <class Handle>
Handle generateGl(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return Handle(name);
}

}  // namespace velmora
