#include "platform/render/gl_card_timer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/render/gl_objects.h"

namespace velmora {

namespace {
// OpenGL ES names the extension with the prefix; a browser's WebGL 2 without it and, as
// emscripten lists them, with it too.
constexpr std::array<std::string_view, 3> kTimerExtensions{"GL_EXT_disjoint_timer_query",
                                                           "EXT_disjoint_timer_query_webgl2",
                                                           "GL_EXT_disjoint_timer_query_webgl2"};

constexpr std::array<std::string_view, 2> kSoftwareRenderers{"llvmpipe", "softpipe"};

bool offersTimerQueries() {
    // The desktop context is 3.3 core or later, where they are core.
    if (epoxy_is_desktop_gl()) return true;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::find(kTimerExtensions.begin(), kTimerExtensions.end(), name) !=
                        kTimerExtensions.end()) {
            return true;
        }
    }
    return false;
}

class GlCardTimer : public CardTimer {
  public:
    GlCardTimer() : reportsDisjoint_(!epoxy_is_desktop_gl()) {
        for (GlQuery& query : queries_) query = generateGl<GlQuery>(glGenQueries);
        // Clears a disjoint event from before the first query, which would spoil it.
        disjoint();
    }

    void begin(std::size_t slot) override {
        glBeginQuery(GL_TIME_ELAPSED_EXT, queries_[slot].get());
    }
    void end() override { glEndQuery(GL_TIME_ELAPSED_EXT); }
    bool ready(std::size_t slot) override {
        GLuint available = GL_FALSE;
        glGetQueryObjectuiv(queries_[slot].get(), GL_QUERY_RESULT_AVAILABLE, &available);
        return available != GL_FALSE;
    }
    double seconds(std::size_t slot) override {
#ifdef __EMSCRIPTEN__
        // WebGL 2 reads results in 32 bits: past four seconds, far beyond any frame Auto
        // could use.
        GLuint nanoseconds = 0;
        glGetQueryObjectuiv(queries_[slot].get(), GL_QUERY_RESULT, &nanoseconds);
#else
        GLuint64 nanoseconds = 0;
        glGetQueryObjectui64v(queries_[slot].get(), GL_QUERY_RESULT, &nanoseconds);
#endif
        return static_cast<double>(nanoseconds) * 1e-9;
    }
    // Desktop OpenGL's timer queries have no disjoint events to report.
    bool disjoint() override {
        if (!reportsDisjoint_) return false;
        GLint happened = GL_FALSE;
        glGetIntegerv(GL_GPU_DISJOINT_EXT, &happened);
        return happened != GL_FALSE;
    }

  private:
    std::array<GlQuery, FrameTiming::kSlots> queries_;
    bool reportsDisjoint_;
};
}  // namespace

bool timesWholeFrames() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return std::none_of(
        kSoftwareRenderers.begin(), kSoftwareRenderers.end(),
        [&](std::string_view software) { return name.find(software) != name.npos; });
}

std::unique_ptr<CardTimer> makeGlCardTimer() {
    if (!offersTimerQueries()) return nullptr;
    return std::make_unique<GlCardTimer>();
}

}  // namespace velmora
