#pragma once
// A second volume for the big spider, behaving as the first.

#include "game/scares/SpiderMomScript.h"

namespace velmora::game {

class TriggerSpiderMom : public SpiderMomScript {};

}  // namespace velmora::game
