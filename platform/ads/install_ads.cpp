#include "engine/settings.h"
#include "platform/ads/local_ad_network.h"
#include "platform/app/install.h"

namespace velmora {

void installAds(Engine& engine, const RunOptions& options) {
    // Nobody taps the close button of a headless run, so its adverts close themselves.
    const NetworkBehaviour behaviour =
        behaviourFromSettings(engine.settings(), options.ads, options.headless, engine.log());
    engine.install(std::make_unique<LocalAdNetwork>(engine, behaviour));
}

}  // namespace velmora
