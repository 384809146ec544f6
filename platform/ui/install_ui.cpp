#include "platform/app/install.h"

namespace velmora {

void installUi(Engine&, const RunOptions&) {}

}  // namespace velmora
