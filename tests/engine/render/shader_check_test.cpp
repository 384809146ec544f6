// Every program the renderer may build, checked by the reference GLSL compiler in both
// dialects it is built in: desktop GLSL 3.30 core, and GLSL ES 3.00 for phones and
// browsers (whose drivers refuse what a desktop driver lets pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/shader_catalogue.h"
#include "platform/render/shader_source.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Verdict {
    bool passed;
    std::string output;
};

std::string fileName(std::string name) {
    for (char& c : name) {
        if (c == ' ') c = '-';
    }
    return name;
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// One run of the validator over both stages of `pairs`, written out in `dialect` into
// `folder`, its output kept as `log`.
Verdict validateRun(std::span<const ShaderPair> pairs, ShaderDialect dialect,
                    const fs::path& folder, const fs::path& log) {
    std::string command = VELMORA_GLSLANG_VALIDATOR;
    for (const ShaderPair& pair : pairs) {
        const fs::path stem = folder / fileName(pair.name);
        write(stem.string() + ".vert", shaderSource(dialect, pair.vertex));
        write(stem.string() + ".frag", shaderSource(dialect, pair.fragment));
        command += " '" + stem.string() + ".vert' '" + stem.string() + ".frag'";
    }
    const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    return {status == 0, output.str()};
}

// Every pair checked in `dialect`, in a folder of the running test's own (tests run side
// by side). The shell gets its command as one argument, which the system caps at 128 kB,
// so the pairs go to the validator a share at a time.
Verdict validate(const std::vector<ShaderPair>& pairs, ShaderDialect dialect) {
    constexpr size_t kPairsARun = 200;
    const fs::path folder = fs::temp_directory_path() / "velmora-shader-check" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                            (dialect == ShaderDialect::Es ? "es" : "desktop");
    fs::remove_all(folder);
    fs::create_directories(folder);
    Verdict all{true, ""};
    for (size_t first = 0; first < pairs.size(); first += kPairsARun) {
        const size_t count = std::min(kPairsARun, pairs.size() - first);
        const Verdict run = validateRun(std::span(pairs).subspan(first, count), dialect, folder,
                                        folder / ("validator-" + std::to_string(first) + ".txt"));
        all.passed = all.passed && run.passed;
        all.output += run.output;
    }
    return all;
}

class ShaderCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::string(VELMORA_GLSLANG_VALIDATOR).empty()) {
            FAIL() << "glslangValidator was not found when the build was configured: "
                      "install glslang-tools (scripts/install-deps)";
        }
    }
};

TEST_F(ShaderCheck, EveryProgramBuildsAsDesktopAndEsGlsl) {
    const std::vector<ShaderPair> all = everyShaderPair();
    for (ShaderDialect dialect : {ShaderDialect::Desktop, ShaderDialect::Es}) {
        const Verdict verdict = validate(all, dialect);
        EXPECT_TRUE(verdict.passed) << verdict.output;
    }
}

// The check itself: a shader that only desktop GLSL allows passes there and fails as
// ES, so both version lines reach the validator and it reads them.
TEST_F(ShaderCheck, RefusesWhatOnlyTheDesktopAllows) {
    const std::vector<ShaderPair> desktopOnly{
        {"one-dimensional", "void main() { gl_Position = vec4(0.0); }\n",
         "uniform sampler1D line;\nout vec4 c;\nvoid main() { c = texture(line, 0.5); }\n"}};
    EXPECT_TRUE(validate(desktopOnly, ShaderDialect::Desktop).passed);
    const Verdict es = validate(desktopOnly, ShaderDialect::Es);
    EXPECT_FALSE(es.passed);
    EXPECT_NE(es.output.find("sampler1D"), std::string::npos) << es.output;
}

}  // namespace
}  // namespace velmora
