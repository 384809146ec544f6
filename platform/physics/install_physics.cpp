#include "platform/app/install.h"

namespace velmora {

void installPhysics(Engine&, const RunOptions&) {}

}  // namespace velmora
