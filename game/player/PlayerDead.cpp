/*
 * Runs the game-over sequence once playerLost() is called: text and sound fades start together,
 * then an interstitial is loaded, then the menu is requested.
 */
#include "game/player/PlayerDead.h"

#include "engine/ads.h"
#include "game/ads/PlayAds.h"
#include "game/monster/FootstepSoundMonster.h"
#include "game/monster/monsterBreathing.h"

namespace velmora::game {

void PlayerDead::fields(Fields& f) {
    f("gameController", gameController);
    f("gameOverText", gameOverText);
    f("momSound", momSound);
    f("momFootsteps", momFootsteps);
}

void PlayerDead::methods(Methods& m) {
    m("playerLost", [this] { playerLost(); });
}

void PlayerDead::start() {
    // Hidden at the start so that the later cross-fade has something to fade from.
    gameOverText->setAlpha(0);
}

void PlayerDead::playerLost() {
    startSequence(gameOver());
}

Sequence PlayerDead::gameOver() {
    gameOverText->crossFadeAlpha(1, kTextFadeSeconds, false);
    momSound->get<monsterBreathing>().fadeDown = true;
    momFootsteps->get<FootstepSoundMonster>().fadeDown = true;
    co_await wait(3.5f);
    ads().loadInterstitial();
    // Gives the advert three seconds to load; the menu call comes 6.5 seconds after the sequence
    // began.
    co_await wait(3.0f);
    gameController->get<PlayAds>().toMainMenu();
}

}  // namespace velmora::game
