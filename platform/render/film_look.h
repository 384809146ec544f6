#pragma once
// The film's look over the picture: darker toward its edges, grain in the middle tones, and
// the player's brightness, a power on the picture that lifts what is dim and leaves black
// black. The lit shader lays them on as it shades, so that no pass over the whole screen is
// needed for them. A picture scaled up to the screen takes its grain at its own pixels:
// laid on the screen's, the grain alone cost a quarter-scale frame a sixth of its work.

#include <cmath>
#include <cstdint>

namespace velmora::film_look {

inline constexpr float kGrain = 0.16f;

// The grain's pattern in a frame (the engine's frame count, so a picture taken twice in one
// frame is the same).
inline std::uint32_t grainSeed(std::uint64_t frame) {
    return static_cast<std::uint32_t>(frame * 2654435761u);
}

// The power on the picture for the brightness setting (0..1): 0.5 leaves the picture as it
// is; 1 raises a dim tenth to about a quarter.
inline float liftFor(float brightness) {
    return std::pow(2.0f, (0.5f - brightness) * 1.2f);
}

// What the lit shader lays on in a frame.
struct Frame {
    std::uint32_t grainSeed = 0;
    float lift = 1;
};

// The shaders' functions of the look; `grainSeed` is their uniform.
inline constexpr const char* kShaderFunctions = R"(uniform uint grainSeed;

// White noise from the pixel and the frame, by integer hashing (sines cost a software
// renderer dearly). The conversions go through signed integers, which it has instructions
// for, where unsigned ones take a handful each: the hash's top 24 bits fit either way.
float grainNoise(vec2 p) {
    uvec2 q = uvec2(ivec2(p)) * uvec2(1597334673u, 3812015801u);
    uint n = (q.x ^ q.y ^ grainSeed) * 1597334673u;
    return float(int(n >> 8)) * (1.0 / 16777216.0);
}

// How far toward the corners of a picture `aspect` times as wide as high `uv` (0 to 1
// across it) lies: 0 in the middle, 1 at the corners.
float edgeness(vec2 uv, float aspect) {
    vec2 centred = (uv - 0.5) * vec2(aspect, 1.0);
    return clamp(dot(centred, centred) * 2.2, 0.0, 1.0);
}

// How much of the light reaches the pixel past the vignette.
float vignette(vec2 uv, float aspect) {
    float edge = edgeness(uv, aspect);
    return 1.0 - 0.55 * edge * edge;
}

// Grain in the middle tones only: black stays black and white stays white.
vec3 grained(vec3 c, float amount) {
    return c + (grainNoise(gl_FragCoord.xy) - 0.5) * amount * c * (1.0 - c);
}
)";

}  // namespace velmora::film_look
