#include "platform/app/install.h"

namespace velmora {

void installAudio(Engine&, const RunOptions&) {}

}  // namespace velmora
