#include "engine/input.h"
#include "platform/app/input_script.h"
#include "platform/app/install.h"

namespace velmora {

void installInput(Engine& engine, const RunOptions& options) {
    auto input = std::make_unique<Input>();
    if (!options.inputScript.empty()) {
        // Read before the run starts, so that a bad script stops it with file:line.
        auto script = std::make_shared<InputScript>(InputScript::load(options.inputScript));
        input->addSource([script](Input& in, float unscaledDt) { script->play(in, unscaledDt); });
    }
    engine.install(std::move(input));
}

}  // namespace velmora
