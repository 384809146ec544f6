#pragma once
// The game's coordinate conventions on top of glm: left-handed, +Y up, +Z forward,
// +X right; Euler angles in degrees applied Z, then X, then Y; positive yaw turns
// right. glm's rotation formulas give exactly these numbers once the axes are read
// this way, so only the conversions below encode the convention.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3{x, y, z});
}

// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerAngles(Quat q);

// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);

// Turns `from` toward `to` by at most `maxDegrees`; never overshoots.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// The shortest turn that carries direction `from` onto direction `to`; opposite
// directions turn half round about an axis square to `from`.
Quat fromToRotation(Vec3 from, Vec3 to);

// Spherical interpolation with t clamped to 0..1, along the shorter arc.
Quat slerp(Quat a, Quat b, float t);

// Angle in degrees between two rotations.
float angle(Quat a, Quat b);

// Angle in degrees between two directions, 0..180.
float angle(Vec3 from, Vec3 to);

Quat angleAxis(float degrees, Vec3 axis);

float distance(Vec3 a, Vec3 b);

// Moves `current` toward `target` by at most `maxDelta`.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);

float lerp(float a, float b, float t);  // t clamped to 0..1
float clamp01(float v);

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

// A velocity counts as zero below this squared length.
inline constexpr float kZeroVelocitySquared = 1e-10f;

}  // namespace velmora
