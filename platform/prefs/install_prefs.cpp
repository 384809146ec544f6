#include "platform/app/install.h"

namespace velmora {

void installPrefs(Engine&, const RunOptions&) {}

}  // namespace velmora
