#pragma once
// The game's main loop, with a window or headless.

#include <functional>
#include <iosfwd>

#include "engine/engine.h"
#include "platform/app/options.h"

namespace velmora {

using RegisterComponents = std::function<void(ComponentRegistry&)>;

// Exit status: 0 after a run, 2 for a bad command line or a missing or bad scene.
int run(const RunOptions& options, const RegisterComponents& registerGame, std::ostream& out,
        std::ostream& err);

}  // namespace velmora
