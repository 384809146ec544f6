#include "engine/input.h"
#include "platform/app/install.h"

namespace velmora {

void installInput(Engine& engine, const RunOptions&) { engine.install(std::make_unique<Input>()); }

}  // namespace velmora
