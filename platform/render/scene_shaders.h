#pragma once
// The lit surface shader: linear light from the ambient and up to four lamps per object
// (the first of them perhaps with a shadow map), base colour, normal, roughness/metal and
// emission maps, projected texture coordinates, fog, and the filmic tone curve and gamma
// that turn the light into the picture. It is built in variants, one for each set of
// features a material and its place need (a software renderer pays for every branch).

#include <string>

#include "platform/render/shader_source.h"

namespace velmora::scene_shaders {

inline constexpr int kMaxLightsPerObject = 4;

// Texture units.
enum Unit : int { kBaseUnit, kNormalUnit, kSurfaceUnit, kEmissionUnit, kShadowUnit };

// What a variant is built for, as bits.
enum Feature : int {
    kBaseMap = 1,
    kNormalMap = 2,
    kSurfaceMap = 4,  // roughness and metal
    kEmissionMap = 8,
    kHighlights = 16,  // a surface smooth enough to show the lamps' highlights
    kFog = 32,
    kShadowed = 64,  // the first lamp is the one with the shadow map
};
// The number of lamps counts in steps of this above the bits, so that the shader's loop
// over them has a fixed length and reads their settings from fixed places.
inline constexpr int kPerLamp = 128;
inline constexpr int kFeatureCombinations = kPerLamp * (kMaxLightsPerObject + 1);

inline int lampsIn(int features) {
    return features / kPerLamp;
}
// Highlights and shadows come from lamps: without one they are never asked for.
inline bool possible(int features) {
    return lampsIn(features) > 0 || (features & (kHighlights | kShadowed)) == 0;
}

inline constexpr const char* kVertex = R"(layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec4 textureTransform;  // scale xy, offset zw
uniform int mapping;            // 0 the mesh's coordinates, 1 the object's axes, 2 the world's
uniform vec3 objectScale;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 textureUv;
out vec4 shadowPosition;
invariant gl_Position;  // as in the depth pass, whose depths this must meet exactly

// The two coordinates across the axis the surface faces most.
vec2 projected(vec3 p, vec3 n) {
    vec3 a = abs(n);
    if (a.x >= a.y && a.x >= a.z) return vec2(n.x > 0.0 ? -p.z : p.z, p.y);
    if (a.y >= a.z) return vec2(p.x, n.y > 0.0 ? p.z : -p.z);
    return vec2(n.z > 0.0 ? p.x : -p.x, p.y);
}

void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalMatrix * normal;
    vec2 st = mapping == 0 ? uv
            : mapping == 1 ? projected(position * objectScale, normal)
                           : projected(world.xyz, worldNormal);
    st = st * textureTransform.xy + textureTransform.zw;
    // Mesh coordinates start at the picture's bottom left; pictures are stored top row first.
    textureUv = vec2(st.x, 1.0 - st.y);
    shadowPosition = shadowMatrix * world;
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* kFragment = R"(const int kMaxLights = 4;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 textureUv;
in vec4 shadowPosition;
uniform vec3 cameraPosition;
uniform vec4 color;     // linear
uniform vec3 emission;  // linear
uniform sampler2D baseMap;
uniform sampler2D normalMap;
uniform sampler2D surfaceMap;
uniform sampler2D emissionMap;
uniform sampler2DShadow shadowMap;
uniform float normalScale;
uniform float roughness;
uniform float metallic;
uniform vec3 ambient;
// Every kind of lamp goes through the same sums, so that a pixel pays for one kind
// only: a directional lamp is one "at" its direction (w 0) with no falloff, and a lamp
// that is not a spot has a cone that is bright all round.
uniform vec4 lightPosition[kMaxLights];  // w 1 for a place, 0 for a direction toward the lamp
uniform vec4 lightAxis[kMaxLights];      // the way a spot points; w its range's inverse squared
uniform vec3 lightColor[kMaxLights];     // linear colour times intensity
uniform vec2 lightCone[kMaxLights];      // the cone's brightness from its cosine: scale, offset
uniform int fogMode;                          // 0 linear, 1 exp, 2 exp squared
uniform vec3 fogColor;
uniform vec3 fogParameters;                   // density, start, end
out vec4 fragment;

// Bright near the lamp, falling smoothly to nothing at its range (x2 the squared
// distance over the squared range).
float falloff(float x2) {
    float window = clamp(1.0 - x2 * x2, 0.0, 1.0);
    return window * window / (1.0 + 10.0 * x2);
}

float fogFactor(float distance) {
    if (fogMode == 0) {
        return clamp((fogParameters.z - distance) / max(fogParameters.z - fogParameters.y, 1e-4),
                     0.0, 1.0);
    }
    float d = fogParameters.x * distance;
    return fogMode == 1 ? exp(-d) : exp(-d * d);
}

float lit() {
    vec3 p = shadowPosition.xyz / shadowPosition.w;
    if (shadowPosition.w <= 0.0 || any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0))))
        return 1.0;
    return texture(shadowMap, p);
}

// The normal map's tilt, in a frame taken from how position and texture coordinates
// change across the screen, so meshes need no tangents.
vec3 mappedNormal(vec3 n) {
    vec3 dpx = dFdx(worldPosition);
    vec3 dpy = dFdy(worldPosition);
    vec2 dtx = dFdx(textureUv);
    vec2 dty = dFdy(textureUv);
    vec3 py = cross(dpy, n);
    vec3 px = cross(n, dpx);
    vec3 t = py * dtx.x + px * dty.x;
    vec3 b = py * dtx.y + px * dty.y;
    float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    vec3 m = texture(normalMap, textureUv).xyz * 2.0 - 1.0;
    // Green points up the picture; our second coordinate runs down it.
    m.xy *= vec2(normalScale, -normalScale);
    return normalize(t * scale * m.x + b * scale * m.y + n * m.z);
}

// A filmic curve (a fit of the ACES reference): a soft toe that keeps the dark dark and a
// shoulder that keeps a lamp up close from burning out.
vec3 filmic(vec3 x) {
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
#ifdef BASE_MAP
    vec4 base = color * texture(baseMap, textureUv);
#else
    vec4 base = color;
#endif
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) n = -n;
#ifdef NORMAL_MAP
    n = mappedNormal(n);
#endif
    float metal = metallic;
#ifdef HIGHLIGHTS
    float rough = roughness;
#endif
#ifdef SURFACE_MAP
    vec4 surface = texture(surfaceMap, textureUv);
    metal *= surface.b;
#ifdef HIGHLIGHTS
    rough *= surface.g;
#endif
#endif
    vec3 diffuseColour = base.rgb * (1.0 - metal);
#ifdef HIGHLIGHTS
    vec3 specularColour = mix(vec3(0.04), base.rgb, metal);
    rough = clamp(rough, 0.0, 1.0);
    float power = exp2(11.0 * (1.0 - rough) + 1.0);
    // A rough surface spreads its highlight into the diffuse light; a lamp held at the eye
    // would otherwise give every wall facing it a sheen.
    float shine = (1.0 - rough) * (1.0 - rough) * (power + 8.0) / 8.0;
    // Too faint a highlight to see is left out, as a material without highlights is.
    if (shine * max(specularColour.r, max(specularColour.g, specularColour.b)) <= 0.01) shine = 0.0;
    vec3 toEye = normalize(cameraPosition - worldPosition);
#endif
#ifdef SHADOWED
    float unshadowed = lit();
#endif

    vec3 light = ambient * diffuseColour;
    // A software renderer runs both sides of every branch, so the lamps are summed
    // without any: what a lamp does not reach gets a strength of nothing.
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLight = lightPosition[i].xyz - worldPosition * lightPosition[i].w;
        float squared = max(dot(toLight, toLight), 1e-8);
        vec3 l = toLight * inversesqrt(squared);
        float edge = clamp(dot(-l, lightAxis[i].xyz) * lightCone[i].x + lightCone[i].y, 0.0, 1.0);
        edge *= edge * (3.0 - 2.0 * edge);
        float strength = falloff(squared * lightAxis[i].w) * edge * edge * max(dot(n, l), 0.0);
#ifdef SHADOWED
        if (i == 0) strength *= unshadowed;
#endif
        vec3 reflected = diffuseColour;
#ifdef HIGHLIGHTS
        // A lobe of exp(power (cos - 1)) is the power of the cosine near its peak, for
        // one exponential instead of a power's two.
        vec3 h = normalize(l + toEye);
        reflected += specularColour * (shine * exp2(power * 1.442695 * (dot(n, h) - 1.0)));
#endif
        light += lightColor[i] * strength * reflected;
    }
#ifdef EMISSION_MAP
    vec3 glow = emission * texture(emissionMap, textureUv).rgb;
#else
    vec3 glow = emission;
#endif
#ifdef FOG
    // What glows is seen further through the dark than what is lit.
    float clear = fogFactor(length(cameraPosition - worldPosition));
    vec3 rgb = mix(fogColor, light, clear) + glow * sqrt(clear);
#else
    vec3 rgb = light + glow;
#endif
    // A gamma of 2: close enough to the screen's, and far cheaper than a power.
    fragment = vec4(sqrt(filmic(rgb)), base.a);
}
)";

// The program of one variant (Feature bits).
inline ShaderPair litShaders(int features) {
    const auto on = [features](int bit) { return (features & bit) != 0; };
    return {"lit " + std::to_string(features), kVertex,
            "#define LAMPS " + std::to_string(lampsIn(features)) + "\n" +
                withSwitches({{"BASE_MAP", on(kBaseMap)},
                              {"NORMAL_MAP", on(kNormalMap)},
                              {"SURFACE_MAP", on(kSurfaceMap)},
                              {"EMISSION_MAP", on(kEmissionMap)},
                              {"HIGHLIGHTS", on(kHighlights)},
                              {"FOG", on(kFog)},
                              {"SHADOWED", on(kShadowed)}},
                             kFragment)};
}

}  // namespace velmora::scene_shaders
