#include "platform/app/install.h"

namespace velmora {

void installAds(Engine&, const RunOptions&) {}

}  // namespace velmora
