#pragma once
// The lit surface shader: linear light from the ambient and up to four lamps per object
// (the first of them perhaps with a shadow map), base colour, normal, roughness/metal and
// emission maps, projected texture coordinates, fog, the filmic tone curve and gamma that
// turn the light into the picture, and the film's look over it (film_look.h). It is built in
// variants, one for each set of features a material and its place need (a software renderer pays
// for every branch).

#include <string>

#include "platform/render/film_look.h"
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
    kHighlights = 16,  // a surface smooth enough to show its first lamp's highlight
    kFog = 32,
    kShadowed = 64,  // the first lamp is a spot with the shadow map
    // A lamp other than a shadowed first one is a spot: every lamp is put through the
    // cone's sums. Without, only the shadowed spot is, and point lamps skip them.
    kSpots = 128,
    // The normal map's frame is the projection's axes, known when the vertex is placed,
    // instead of one worked out per pixel from how the texture slides across the screen.
    kProjectedFrame = 256,
    // The picture is drawn smaller than the screen: the maps are read as finely as the
    // screen would show them. A read with a bias costs even when the bias is nothing.
    kFineDetail = 512,
    kLift = 1024,  // the player's brightness is other than the default
    // No lamp reaches the surface, no map varies it and the fog hardly changes across it
    // (the blood over the view): its colour is worked out once for the draw, and a pixel
    // pays only for the vignette and the grain.
    kFlat = 2048,
};
inline constexpr int kAnyMap = kBaseMap | kNormalMap | kSurfaceMap | kEmissionMap;
// The number of lamps counts in steps of this above the bits, so that the shader's loop
// over them has a fixed length and reads their settings from fixed places.
inline constexpr int kPerLamp = 4096;
inline constexpr int kFeatureCombinations = kPerLamp * (kMaxLightsPerObject + 1);

inline int lampsIn(int features) {
    return features / kPerLamp;
}
// Highlights, shadows and spots come from lamps: without one they are never asked for;
// a single lamp that is the shadowed spot leaves none to be another spot. The projected
// frame is the normal map's; fine detail is the maps'.
inline bool possible(int features) {
    if (features & kFlat) return (features & ~(kFlat | kLift)) == 0;
    if ((features & kProjectedFrame) && !(features & kNormalMap)) return false;
    if ((features & kFineDetail) && !(features & kAnyMap)) return false;
    const int lamps = lampsIn(features);
    if (lamps == 0) return (features & (kHighlights | kShadowed | kSpots)) == 0;
    return lamps > 1 || (features & (kShadowed | kSpots)) != (kShadowed | kSpots);
}
// How many of the first lamps go through the cone's sums.
inline int conesIn(int features) {
    if (features & kSpots) return lampsIn(features);
    return (features & kShadowed) ? 1 : 0;
}

inline constexpr const char* kVertex = R"(layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec3 shadowOrigin;  // where the shadow map's view takes places from
uniform vec4 textureTransform;  // scale xy, offset zw
uniform int mapping;            // 0 the mesh's coordinates, 1 the object's axes, 2 the world's
uniform vec3 objectScale;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 textureUv;
out vec4 shadowPosition;
#ifdef PROJECTED_FRAME
flat out vec3 alongU;  // the normal map's frame: the ways its coordinates grow on the surface
flat out vec3 alongV;
#endif

// The two axes across the one the surface faces most, along which the projected
// coordinates grow.
mat2x3 projectionAxes(vec3 n) {
    vec3 a = abs(n);
    if (a.x >= a.y && a.x >= a.z) return mat2x3(0.0, 0.0, n.x > 0.0 ? -1.0 : 1.0, 0.0, 1.0, 0.0);
    if (a.y >= a.z) return mat2x3(1.0, 0.0, 0.0, 0.0, 0.0, n.y > 0.0 ? 1.0 : -1.0);
    return mat2x3(n.z > 0.0 ? 1.0 : -1.0, 0.0, 0.0, 0.0, 1.0, 0.0);
}

#ifdef PROJECTED_FRAME
// The world directions in which the picture's coordinates grow, along the surface, the
// longer of the two of length 1: the frame the screen's derivatives would find.
void frameFrom(mat2x3 axes) {
    // A box's axes are its own, turned and stretched as the object is.
    mat2x3 g = mapping == 1 ? normalMatrix * mat2x3(objectScale * axes[0], objectScale * axes[1])
                            : axes;
    // The second coordinate is flipped below, to run down the picture.
    g[0] *= textureTransform.x;
    g[1] *= -textureTransform.y;
    vec3 n = worldNormal;
    g[0] -= n * dot(n, g[0]);
    g[1] -= n * dot(n, g[1]);
    float scale = inversesqrt(max(max(dot(g[0], g[0]), dot(g[1], g[1])), 1e-20));
    alongU = g[0] * scale;
    alongV = g[1] * scale;
}
#endif

void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    // A unit here: across a flat face it stays one, and the normal map's tilt makes it one
    // again, so most pixels need not.
    worldNormal = normalize(normalMatrix * normal);
    mat2x3 axes = projectionAxes(mapping == 1 ? normal : worldNormal);
    vec3 projectedPoint = mapping == 1 ? position * objectScale : world.xyz;
    vec2 st = mapping == 0 ? uv : projectedPoint * axes;
#ifdef PROJECTED_FRAME
    frameFrom(axes);
#endif
    st = st * textureTransform.xy + textureTransform.zw;
    // Mesh coordinates start at the picture's bottom left; pictures are stored top row first.
    textureUv = vec2(st.x, 1.0 - st.y);
    shadowPosition = shadowMatrix * vec4(world.xyz - shadowOrigin, 1.0);
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* kFragment = R"(const int kMaxLights = 4;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 textureUv;
in vec4 shadowPosition;
#ifdef PROJECTED_FRAME
flat in vec3 alongU;
flat in vec3 alongV;
#endif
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
// Without a surface map, the highlight's sharpness (as a power of 2 per unit of the
// cosine) and brightness from the material's roughness, worked out once for the draw.
uniform float highlightPower;
uniform float highlightShine;
uniform vec3 ambient;
// Every kind of lamp goes through the same sums, so that a pixel pays for one kind
// only: a directional lamp is one "at" its direction (w 0) with no falloff, and a lamp
// that is not a spot has a cone that is bright all round.
uniform vec4 lightPosition[kMaxLights];  // w 1 for a place, 0 for a direction toward the lamp
uniform vec4 lightAxis[kMaxLights];      // the way a spot points; w its range's inverse squared
uniform vec3 lightColor[kMaxLights];     // linear colour times intensity
uniform vec2 lightCone[kMaxLights];      // the cone's brightness from its cosine: scale, offset
uniform vec3 fogColor;
uniform vec2 pictureTexel;  // one pixel of the picture drawn into
#ifdef FINE_DETAIL
uniform float detailBias;  // levels of detail finer by the picture's scale
#define readMap(map, at) texture(map, at, detailBias)
#else
#define readMap(map, at) texture(map, at)
#endif
// Colour maps keep the square root of their linear light: plain bytes, which a software
// renderer filters far faster than sRGB.
vec4 readColour(sampler2D map, vec2 at) {
    vec4 kept = readMap(map, at);
    return vec4(kept.rgb * kept.rgb, kept.a);
}
uniform float grain;
// How clear the air is at distance d: clamp(x - y d, 0, 1) exp2(-(z d + w d^2)). Each kind
// of fog sets the terms of the others to nothing (linear fog: z = w = 0; exponential fog:
// x = 1, y = 0), so that a pixel pays for one sum, not for every kind.
uniform vec4 fogTerms;
#ifdef LIFT
uniform float halfLift;  // the brightness setting's power on the picture, halved for the gamma
#endif
out vec4 fragment;

// What lamp i gives a surface facing n, before its colour, and the unit way l to it.
// Bright near the lamp, falling smoothly to nothing at its range: with x2 the squared
// distance over the squared range, (1 - x2^2)^2 / (1 + 10 x2); the division is shared
// with the one that makes the way to the lamp a unit.
float lampStrength(int i, vec3 n, out vec3 l) {
    vec3 toLight = lightPosition[i].xyz - worldPosition * lightPosition[i].w;
    float squared = max(dot(toLight, toLight), 1e-8);
    float x2 = squared * lightAxis[i].w;
    float window = max(1.0 - x2 * x2, 0.0);
    float damping = 1.0 + 10.0 * x2;
    float perDistance = 1.0 / (sqrt(squared) * damping);
    l = toLight * (damping * perDistance);
    return window * window * perDistance * max(dot(n, toLight), 0.0);
}

// A spot's brightness across its cone, for the unit way l to it: full in the core,
// nothing past the edge (nor behind the lamp).
float cone(int i, vec3 l) {
    float edge = clamp(dot(-l, lightAxis[i].xyz) * lightCone[i].x + lightCone[i].y, 0.0, 1.0);
    edge *= edge * (3.0 - 2.0 * edge);
    return edge * edge;
}

float clearness(vec3 toEye) {
    float squared = dot(toEye, toEye);
    float d = sqrt(squared);
    return clamp(fogTerms.x - fogTerms.y * d, 0.0, 1.0) *
           exp2(-(fogTerms.z * d + fogTerms.w * squared));
}

#ifndef PROJECTED_FRAME
// A frame taken from how position and texture coordinates change across the screen, so
// meshes need no tangents.
mat2x3 frameFromDerivatives(vec3 n) {
    vec3 dpx = dFdx(worldPosition);
    vec3 dpy = dFdy(worldPosition);
    vec2 dtx = dFdx(textureUv);
    vec2 dty = dFdy(textureUv);
    vec3 py = cross(dpy, n);
    vec3 px = cross(n, dpx);
    vec3 t = py * dtx.x + px * dty.x;
    vec3 b = py * dtx.y + px * dty.y;
    // The view flips z, so the screen's right and up cross to point away from the eye,
    // which turns both of these round: the scale turns them back.
    float scale = -inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    return mat2x3(t * scale, b * scale);
}
#endif

// The normal map's tilt in the frame of the picture's two coordinates on the surface.
vec3 mappedNormal(vec3 n) {
#ifdef PROJECTED_FRAME
    mat2x3 frame = mat2x3(alongU, alongV);
#else
    mat2x3 frame = frameFromDerivatives(n);
#endif
    vec3 m = readMap(normalMap, textureUv).xyz * 2.0 - 1.0;
    // Green points up the picture; our second coordinate runs down it.
    m.xy *= vec2(normalScale, -normalScale);
    return normalize(frame * m.xy + n * m.z);
}

// A filmic curve (a fit of the ACES reference): a soft toe that keeps the dark dark and a
// shoulder that keeps a lamp up close from burning out.
vec3 filmic(vec3 x) {
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
#ifdef BASE_MAP
    vec4 base = color * readColour(baseMap, textureUv);
#else
    vec4 base = color;
#endif
#ifdef NORMAL_MAP
    vec3 n = gl_FrontFacing ? worldNormal : -worldNormal;
    n = mappedNormal(n);
#else
    vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
#endif
    float metal = metallic;
#ifdef SURFACE_MAP
    vec4 surface = readMap(surfaceMap, textureUv);
    metal *= surface.b;
#endif
    vec3 diffuseColour = base.rgb * (1.0 - metal);
#ifdef HIGHLIGHTS
    vec3 specularColour = mix(vec3(0.04), base.rgb, metal);
#ifdef SURFACE_MAP
    float rough = clamp(roughness * surface.g, 0.0, 1.0);
    float power = exp2(11.0 * (1.0 - rough) + 1.0);
    // A rough surface spreads its highlight into the diffuse light; a lamp held at the eye
    // would otherwise give every wall facing it a sheen.
    float shine = (1.0 - rough) * (1.0 - rough) * (power + 8.0) / 8.0;
    // Too faint a highlight to see is left out, as a material without highlights is.
    if (shine * max(specularColour.r, max(specularColour.g, specularColour.b)) <= 0.01) shine = 0.0;
    power *= 1.442695;
#else
    float power = highlightPower;
    float shine = highlightShine;
#endif
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 highlight = vec3(0.0);
#endif

    // The lamps' light on the diffuse colour, which multiplies their sum once.
    vec3 received = ambient;
    // A software renderer runs both sides of every branch, so the lamps are summed
    // without any: what a lamp does not reach gets a strength of nothing. The loop has a
    // fixed length, so the tests of i are settled when the shader is built.
    for (int i = 0; i < LAMPS; ++i) {
        vec3 l;
        float strength = lampStrength(i, n, l);
        if (i < CONES) strength *= cone(i, l);
#ifdef SHADOWED
        // The shadow map's view holds the whole cone, so what falls outside the map (or
        // behind the lamp, or past its range) is already dark; clamping at the map's edge
        // keeps those fetches inside it.
        if (i == 0) strength *= textureProj(shadowMap, shadowPosition);
#endif
        vec3 lamp = lightColor[i] * strength;
        received += lamp;
#ifdef HIGHLIGHTS
        // The first lamp's highlight only: the flashlight's, or that of the lamp the
        // object lies deepest in. The dim room lamps' own are too faint to see beside it.
        // A lobe of exp(power (cos - 1)) is the power of the cosine near its peak, for
        // one exponential instead of a power's two.
        if (i == 0) highlight = lamp * (shine * exp2(power * (dot(n, normalize(l + toEye)) - 1.0)));
#endif
    }
    vec3 light = received * diffuseColour;
#ifdef HIGHLIGHTS
    light += highlight * specularColour;
#endif
#ifdef EMISSION_MAP
    vec3 glow = emission * readColour(emissionMap, textureUv).rgb;
#else
    vec3 glow = emission;
#endif
#ifdef FOG
    // What glows is seen further through the dark than what is lit.
    float clear = clearness(cameraPosition - worldPosition);
    vec3 rgb = mix(fogColor, light, clear) + glow * sqrt(clear);
#else
    vec3 rgb = light + glow;
#endif
    float vignetting = vignette(gl_FragCoord.xy * pictureTexel, pictureTexel.y / pictureTexel.x);
#ifdef LIFT
    // The brightness's power, with the gamma and the vignette in it: one power for three.
    vec3 shown = pow(filmic(rgb) * (vignetting * vignetting), vec3(halfLift));
#else
    // A gamma of 2: close enough to the screen's, and far cheaper than a power.
    vec3 shown = sqrt(filmic(rgb)) * vignetting;
#endif
    fragment = vec4(grained(shown, grain), base.a);
}
)";

inline constexpr const char* kFlatFragment = R"(uniform vec4 color;  // its alpha
uniform vec3 flatShown;     // the colour as the lit shader would show it, before the vignette
uniform vec2 pictureTexel;  // one pixel of the picture drawn into
uniform float grain;
#ifdef LIFT
uniform float halfLift;
#endif
out vec4 fragment;

void main() {
    float vignetting = vignette(gl_FragCoord.xy * pictureTexel, pictureTexel.y / pictureTexel.x);
#ifdef LIFT
    // The lit shader's power takes in the vignette's square.
    vignetting = pow(vignetting, 2.0 * halfLift);
#endif
    fragment = vec4(grained(flatShown * vignetting, grain), color.a);
}
)";

// The program of one variant (Feature bits).
inline ShaderPair litShaders(int features) {
    const auto on = [features](int bit) { return (features & bit) != 0; };
    if (on(kFlat)) {
        return {"lit " + std::to_string(features), kVertex,
                withSwitches({{"LIFT", on(kLift)}},
                             std::string(film_look::kShaderFunctions) + kFlatFragment)};
    }
    return {"lit " + std::to_string(features),
            withSwitches({{"PROJECTED_FRAME", on(kProjectedFrame)}}, kVertex),
            "#define LAMPS " + std::to_string(lampsIn(features)) + "\n#define CONES " +
                std::to_string(conesIn(features)) + "\n" +
                withSwitches({{"BASE_MAP", on(kBaseMap)},
                              {"NORMAL_MAP", on(kNormalMap)},
                              {"SURFACE_MAP", on(kSurfaceMap)},
                              {"EMISSION_MAP", on(kEmissionMap)},
                              {"HIGHLIGHTS", on(kHighlights)},
                              {"FOG", on(kFog)},
                              {"SHADOWED", on(kShadowed)},
                              {"PROJECTED_FRAME", on(kProjectedFrame)},
                              {"FINE_DETAIL", on(kFineDetail)},
                              {"LIFT", on(kLift)}},
                             std::string(film_look::kShaderFunctions) + kFragment)};
}

}  // namespace velmora::scene_shaders
