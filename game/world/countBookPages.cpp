/*
 * Writes the page count to the text on each update and shows the exit sign once, when all pages
 * are found.
 */
#include "game/world/countBookPages.h"

#include "game/common/taps.h"
#include "game/world/TextInactivate.h"

namespace velmora::game {

void countBookPages::fields(Fields& f) {
    f("bookPages", bookPages);
    f("pagesText", pagesText);
    f("allPagesFound", allPagesFound);
    f("NowHeadToExitDoorSkylt", NowHeadToExitDoorSkylt);
}

void countBookPages::update() {
    pagesText->text = shortestDecimal(bookPages);
    // Counting up from 0 in steps of one is exact in a float, so the eighth page meets this
    // equality.
    if (allPagesFound || bookPages != kAllPages) return;
    allPagesFound = true;
    TextInactivate::show(*this, *NowHeadToExitDoorSkylt);
}

void countBookPages::countUpBookPages() {
    bookPages += 1;
}

}  // namespace velmora::game
