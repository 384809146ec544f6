/*
 * Checks each frame whether the player is in the box and swaps his footstep clips on entry;
 * leaving restores nothing.
 */
#include "game/audio/FootstepSurface.h"

namespace velmora::game {

void FootstepSurface::fields(Fields& f) {
    f("footsteps", footsteps);
    f("steps", steps);
    f("size", size);
}

void FootstepSurface::update() {
    const Vec3 offset = glm::abs(footsteps->transform().position() - transform().position());
    // size is the full width: 4 reaches 2 to either side, edge included.
    const bool inside = glm::all(glm::lessThanEqual(offset, size * 0.5f));
    if (inside && !inside_ && !steps.empty()) footsteps->footstepConcrete = steps;
    inside_ = inside;
}

}  // namespace velmora::game
