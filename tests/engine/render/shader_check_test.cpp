// Every program the renderer may build, checked by the reference GLSL compiler in both
// dialects it is built in: desktop GLSL 3.30 core, and GLSL ES 3.00 for phones and
// browsers (whose drivers refuse what a desktop driver lets pass).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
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

// One stage of one program, as the validator reads it.
struct StageFile {
    fs::path path;
    std::string source;
};

// Each stage of `pairs` written out in `dialect`, named after its program, into `folder`;
// a source an earlier program already has (the lit variants share a few vertex shaders)
// is checked once.
std::vector<StageFile> stageFiles(const std::vector<ShaderPair>& pairs, ShaderDialect dialect,
                                  const fs::path& folder) {
    std::vector<StageFile> files;
    std::set<std::string> seen;
    for (const ShaderPair& pair : pairs) {
        const fs::path stem = folder / fileName(pair.name);
        for (const auto& [extension, body] :
             {std::pair{".vert", &pair.vertex}, std::pair{".frag", &pair.fragment}}) {
            std::string source = shaderSource(dialect, *body);
            if (seen.insert(source).second) {
                files.push_back({stem.string() + extension, std::move(source)});
            }
        }
    }
    return files;
}

// One run of the validator over `files`, its output kept as `log`.
Verdict validateRun(std::span<const StageFile> files, const fs::path& log) {
    std::string command = VELMORA_GLSLANG_VALIDATOR;
    for (const StageFile& file : files) {
        write(file.path, file.source);
        command += " '" + file.path.string() + "'";
    }
    const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    return {status == 0, output.str()};
}

// Every pair checked in `dialect`, in a folder of the running test's own (tests run side
// by side). The shell gets its command as one argument, which the system caps at 128 kB,
// so the files go to the validator a share at a time, the shares side by side.
Verdict validate(const std::vector<ShaderPair>& pairs, ShaderDialect dialect) {
    constexpr size_t kFilesARun = 400;
    const fs::path folder = fs::temp_directory_path() / "velmora-shader-check" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                            (dialect == ShaderDialect::Es ? "es" : "desktop");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<StageFile> files = stageFiles(pairs, dialect, folder);
    std::vector<std::future<Verdict>> runs;
    for (size_t first = 0; first < files.size(); first += kFilesARun) {
        const size_t count = std::min(kFilesARun, files.size() - first);
        runs.push_back(std::async(std::launch::async, validateRun,
                                  std::span(files).subspan(first, count),
                                  folder / ("validator-" + std::to_string(first) + ".txt")));
    }
    Verdict all{true, ""};
    for (std::future<Verdict>& run : runs) {
        const Verdict verdict = run.get();
        all.passed = all.passed && verdict.passed;
        all.output += verdict.output;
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

// One dialect a test, so that the two run side by side.
class EveryProgram : public ShaderCheck, public ::testing::WithParamInterface<ShaderDialect> {};

TEST_P(EveryProgram, BuildsInTheDialect) {
    const Verdict verdict = validate(everyShaderPair(), GetParam());
    EXPECT_TRUE(verdict.passed) << verdict.output;
}

INSTANTIATE_TEST_SUITE_P(ShaderCheck, EveryProgram,
                         ::testing::Values(ShaderDialect::Desktop, ShaderDialect::Es),
                         [](const ::testing::TestParamInfo<ShaderDialect>& info) {
                             return info.param == ShaderDialect::Es ? "GlslEs300" : "Glsl330Core";
                         });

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
