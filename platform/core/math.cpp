#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Quat angleAxis(float degrees, Vec3 axisOfTurn) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axisOfTurn));
}

namespace {
// For the unit axes only: normalising them again gives the same bits and was most of
// the cost of an Euler conversion, which animations make many times a frame.
Quat turnAbout(float degrees, Vec3 unitAxis) {
    return glm::angleAxis(degrees * kDegToRad, unitAxis);
}
}  // namespace

Quat euler(Vec3 degrees) {
    return turnAbout(degrees.y, axis::up) * turnAbout(degrees.x, axis::right) *
           turnAbout(degrees.z, axis::forward);
}

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a tiny negative number can round back up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vec3 eulerAngles(Quat q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so the
        // roll is folded into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat{1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Up is parallel to forward: any right angle will do, pick a stable one.
        x = glm::cross(std::abs(z.y) < 0.999f ? axis::up : axis::forward, z);
    }
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angle(Quat a, Quat b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

float angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    Vec3 pivot = glm::cross(from, to);
    if (glm::dot(pivot, pivot) < 1e-12f) {
        if (glm::dot(from, to) >= 0) return Quat{1, 0, 0, 0};
        pivot = glm::cross(std::abs(from.y) < 0.999f * glm::length(from) ? axis::up : axis::right,
                           from);
    }
    return angleAxis(angle(from, to), pivot);
}

Quat slerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(glm::slerp(a, b, t));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float between = angle(from, to);
    if (between <= 0.0f) return to;
    const float t = std::min(1.0f, maxDegrees / between);
    return slerp(from, to, t);
}

float distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 delta = target - current;
    const float length = glm::length(delta);
    if (length <= maxDelta || length == 0.0f) return target;
    return current + delta / length * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

}  // namespace velmora
