#include "platform/app/install.h"

namespace velmora {

void installNavigation(Engine&, const RunOptions&) {}

}  // namespace velmora
