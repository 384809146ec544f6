#include "platform/app/install.h"

namespace velmora {

void installInput(Engine&, const RunOptions&) {}

}  // namespace velmora
