#include "platform/app/install.h"

namespace velmora {

void installAnimation(Engine&, const RunOptions&) {}

}  // namespace velmora
