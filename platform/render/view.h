#pragma once
// Views as the graphics card expects them. Our cameras and lights look down +z in a
// left-handed world; the card's look down -z.

#include "engine/math.h"

namespace velmora {

inline Mat4 viewMatrixFrom(Vec3 position, Quat rotation) {
    const Mat4 flipForward = glm::scale(Mat4(1), Vec3{1, 1, -1});
    return flipForward * glm::mat4_cast(glm::inverse(rotation)) *
           glm::translate(Mat4(1), -position);
}

}  // namespace velmora
