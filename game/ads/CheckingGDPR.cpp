/*
 * Carries the answer to the consent question from the two bound methods to answer(), which tells
 * the advert client first, then puts the menu buttons in the panel's place and stores the question
 * as answered.
 */
#include "game/ads/CheckingGDPR.h"

#include "engine/ads.h"
#include "engine/prefs.h"
#include "game/common/visibility.h"

namespace velmora::game {

void CheckingGDPR::fields(Fields& f) {
    f("GDPRmenu", GDPRmenu);
    f("menuButtons", menuButtons);
}

void CheckingGDPR::methods(Methods& m) {
    m("AcceptGdprButton", [this] { AcceptGdprButton(); });
    m("RejectGdprButton", [this] { RejectGdprButton(); });
}

void CheckingGDPR::AcceptGdprButton() {
    answer(true);
}

void CheckingGDPR::RejectGdprButton() {
    answer(false);
}

// Either answer counts as answered: the key records the question, not the choice.
void CheckingGDPR::answer(bool consent) {
    ads().setConsent(consent);
    // The flag is the inverse of consent: an acceptance sends "false".
    ads().setMetaData("do_not_sell", consent ? "false" : "true");
    hide(GDPRmenu);
    show(menuButtons);
    prefs().setInt("GDPRoption", 1);
}

}  // namespace velmora::game
