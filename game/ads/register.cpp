/*
 * Puts the component classes included here into the given registry, each under a string equal to
 * its class name.
 */
#include "game/ads/CheckingGDPR.h"
#include "game/ads/FetchAds.h"
#include "game/ads/MyAppStart.h"
#include "game/ads/PlayAds.h"
#include "game/ads/PressNoThanksButton.h"
#include "game/ads/PressOkNetworkProblemButton.h"
#include "game/ads/RewardSys.h"
#include "game/ads/StartTheApp.h"
#include "game/ads/clickMoreInfo.h"
#include "game/ads/clickPrivacyOption.h"
#include "game/ads/startGameOverAds.h"
#include "game/game.h"

namespace velmora::game {

void registerAdsComponents(ComponentRegistry& registry) {
    // The compiler checks the class but not the string. Renaming a class leaves its string as it
    // was, so a lookup by that string still works; a new component needs both its include above
    // and a line here.
    registry.add<CheckingGDPR>("CheckingGDPR");
    registry.add<FetchAds>("FetchAds");
    registry.add<MyAppStart>("MyAppStart");
    registry.add<PlayAds>("PlayAds");
    registry.add<PressNoThanksButton>("PressNoThanksButton");
    registry.add<PressOkNetworkProblemButton>("PressOkNetworkProblemButton");
    registry.add<RewardSys>("RewardSys");
    registry.add<StartTheApp>("StartTheApp");
    registry.add<clickMoreInfo>("clickMoreInfo");
    registry.add<clickPrivacyOption>("clickPrivacyOption");
    registry.add<startGameOverAds>("startGameOverAds");
}

}  // namespace velmora::game
