#include "platform/app/install.h"

namespace velmora {

void installRender(Engine&, const RunOptions&) {}

}  // namespace velmora
