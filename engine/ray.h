#pragma once
// Rays for physics queries, and the ray from a camera through a point of the screen
// that taps and the two-finger controls cast. Kept apart from the camera so that the
// physics queries and the renderer share one piece of maths.

#include <cmath>

#include "engine/math.h"

namespace velmora {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length when made by screenPointToRay
    Vec3 point(float distance) const { return origin + direction * distance; }
};

// What a perspective camera contributes to a screen ray.
struct CameraView {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float verticalFieldOfView = 60;  // degrees
    float aspect = 16.0f / 9.0f;     // width over height
    float nearClip = 0.3f;
    Vec2 screenSize{1280, 720};  // pixels
};

// The ray that starts on the near plane under `screenPoint` (pixels, origin at the
// bottom left) and points away from the camera. A point outside the screen still
// gives a ray, beyond the screen's edge.
inline Ray screenPointToRay(const CameraView& view, Vec2 screenPoint) {
    const Vec2 size{view.screenSize.x > 0 ? view.screenSize.x : 1,
                    view.screenSize.y > 0 ? view.screenSize.y : 1};
    const Vec2 ndc = screenPoint / size * 2.0f - Vec2{1, 1};
    const float tanHalf = std::tan(view.verticalFieldOfView * 0.5f * kDegToRad);
    const Vec3 local{ndc.x * tanHalf * view.aspect, ndc.y * tanHalf, 1};
    return {view.position + view.rotation * (local * view.nearClip),
            glm::normalize(view.rotation * local)};
}

}  // namespace velmora
