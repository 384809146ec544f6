/*
 * Registers spiderMom, the field that the base trigger shows through its reference.
 */
#include "game/scares/SpiderMomScript.h"

namespace velmora::game {

void SpiderMomScript::fields(Fields& f) {
    f("spiderMom", spiderMom);
}

}  // namespace velmora::game
