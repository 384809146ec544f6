#include "platform/render/scene_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model.h"
#include "platform/render/face_planes.h"

namespace velmora {

namespace {

using namespace scene_shaders;

// Scene colours are written as the eye sees them; light adds up in linear light.
float linear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

Vec3 linear(Color c) {
    return {linear(c.r), linear(c.g), linear(c.b)};
}

// The shader's terms of how clear the air is with distance, for the kind of fog.
Vec4 fogTerms(const FogSettings& fog) {
    constexpr float kLog2E = 1.442695f;
    switch (fog.mode) {
        case FogMode::Linear: {
            const float span = std::max(fog.endDistance - fog.startDistance, 1e-4f);
            return {fog.endDistance / span, 1 / span, 0, 0};
        }
        case FogMode::Exponential:
            return {1, 0, fog.density * kLog2E, 0};
        case FogMode::ExponentialSquared:
            return {1, 0, 0, fog.density * fog.density * kLog2E};
    }
    return {1, 0, 0, 0};
}

// How clear the air is at distance d, as the lit shader works it out from the terms.
float clearness(Vec4 terms, float d) {
    return std::clamp(terms.x - terms.y * d, 0.0f, 1.0f) *
           std::exp2(-(terms.z * d + terms.w * d * d));
}

// The lit shader's filmic curve.
Vec3 filmic(Vec3 x) {
    return glm::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
}

// Across a flat surface the fog may change by this much, for the surface to take the
// clearness at its middle everywhere: far under a level on the screen.
constexpr float kFlatFog = 1.0f / 2048;

// Whether the lit shader would show the material the same on every pixel of a surface
// `distance` from the eye and `radius` across, but for the vignette and the grain: no lamp
// reaches it, no map varies it and the fog hardly changes across it.
bool looksFlat(const Material& m, int lamps, const FogSettings& fog, float distance, float radius) {
    if (lamps > 0 || m.mainTexture || m.normalMap || m.metallicRoughnessMap || m.emissionMap) {
        return false;
    }
    if (!fog.enabled) return true;
    const Vec4 terms = fogTerms(fog);
    return clearness(terms, std::max(distance - radius, 0.0f)) -
               clearness(terms, distance + radius) <
           kFlatFog;
}

float largestScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

// A highlight's lobe as the lit shader draws it for a roughness: exp2(power (cos - 1))
// times shine.
struct Highlight {
    float power;
    float shine;
};

Highlight highlightOf(float roughness) {
    const float rough = std::clamp(roughness, 0.0f, 1.0f);
    const float power = std::exp2(11 * (1 - rough) + 1);
    // exp(p (cos - 1)) as a power of 2.
    return {power * 1.442695f, (1 - rough) * (1 - rough) * (power + 8) / 8};
}

// Whether some pixel of the material may show a highlight bright enough for the shader
// to keep: its own test, with the roughness map at its smoothest and the base colour
// unmapped.
bool showsHighlights(const Material& m) {
    const float shine = highlightOf(m.metallicRoughnessMap ? 0 : m.roughness).shine;
    const Vec3 colour = linear(m.color);
    const float brightest = std::max({colour.r, colour.g, colour.b});
    const float metal = std::clamp(m.metallic, 0.0f, 1.0f);
    return shine * std::max(0.04f, 0.04f + (brightest - 0.04f) * metal) > 0.01f;
}

}  // namespace

ScenePass::ScenePass() = default;

ScenePass::LitProgram::LitProgram(int features) : program(litShaders(features)) {
    const auto u = [this](const char* name) { return program.uniform(name); };
    at = {u("model"),         u("normalMatrix"), u("viewProjection"),
          u("shadowMatrix"),  u("shadowOrigin"), u("textureTransform"),
          u("mapping"),       u("objectScale"),  u("cameraPosition"),
          u("color"),         u("emission"),     u("baseMap"),
          u("normalMap"),     u("surfaceMap"),   u("emissionMap"),
          u("shadowMap"),     u("normalScale"),  u("roughness"),
          u("metallic"),      u("ambient"),      u("lightPosition"),
          u("lightAxis"),     u("lightColor"),   u("lightCone"),
          u("fogColor"),      u("fogTerms"),     u("highlightPower"),
          u("highlightShine")};
    film = {u("pictureTexel"), u("grain"), u("grainSeed"), u("halfLift")};
    detailBias = u("detailBias");
    flatShown = u("flatShown");
}

void ScenePass::draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures,
                     const DrawTarget& target, const film_look::Frame& film, RenderStats& stats) {
    film_ = film;
    scaledDown_ = settings.renderScale() < 1;
    pictureWidth_ = std::max(target.width, 1);
    pictureHeight_ = std::max(target.height, 1);
    pictureTexel_ = {1.0f / static_cast<float>(pictureWidth_),
                     1.0f / static_cast<float>(pictureHeight_)};
    std::vector<Camera*> cameras = scene.findObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        target.bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    gather(scene);
    for (const Camera* camera : cameras) drawFrom(*camera, settings, textures, target, stats);
    glBindVertexArray(0);
}

void ScenePass::gather(const Scene& scene) {
    drawables_.clear();
    for (const MeshRenderer* renderer : scene.findObjectsOfType<MeshRenderer>()) {
        const MeshFilter* filter = renderer->gameObject().find<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const GlMesh& mesh = meshFor(*renderer, *filter);
        const Mat4 model = renderer->transform().localToWorld();
        const Mesh* shape = filter->mesh->joints.empty() ? filter->mesh.get() : nullptr;
        drawables_.push_back({renderer, &mesh, model, Vec3(model * Vec4(mesh.boundsCentre(), 1)),
                              mesh.boundsRadius() * largestScale(renderer->transform()), shape});
    }
    lamps_.clear();
    for (const Light* l : scene.findObjectsOfType<Light>()) {
        if (l->intensity > 0) lamps_.push_back(lampOf(*l));
    }
}

ScenePass::Lamp ScenePass::lampOf(const Light& l) {
    const Transform& t = l.transform();
    const Vec3 axis = t.forward();
    const float range = std::max(l.range, 1e-3f);
    const bool directional = l.type == LightType::Directional;
    const Vec2 cosines = coneCosines(l);
    // The shader's smoothstep from the edge's cosine to the core's, as a ramp.
    const float ramp = 1 / (cosines.y - cosines.x);
    return {&l,
            t.position(),
            range,
            axis,
            cosines.x,
            directional ? Vec4(-axis, 0) : Vec4(t.position(), 1),
            Vec4(axis, directional ? 0 : 1 / (range * range)),
            linear(l.color) * l.intensity,
            l.type == LightType::Spot ? Vec2{ramp, -cosines.x * ramp} : Vec2{0, 1},
            lightVolumeOf(l),
            lightReachOf(l)};
}

const GlMesh& ScenePass::meshFor(const MeshRenderer& renderer, const MeshFilter& filter) {
    const auto upload = [](const Mesh& m) { return GlMesh(m); };
    const Skin* skin = renderer.gameObject().find<Skin>();
    if (!skin) return meshes_.get(filter.mesh.shared(), upload);
    // Bent here, only for what is drawn: a run without a window never pays for it.
    const std::uint64_t bendsBefore = skin->bends();
    const std::shared_ptr<const Mesh> posed = skin->pose(*filter.mesh);
    bool fresh = false;
    GlMesh& mesh = meshes_.get(posed, [&](const Mesh& m) {
        fresh = true;
        return upload(m);
    });
    // Written again only when bent anew: an unchanged copy also keeps the shadow map.
    if (!fresh && skin->bends() != bendsBefore) mesh.update(*posed);
    return mesh;
}

// The shadow-casting spot nearest the camera: the player's own flashlight.
const Light* ScenePass::shadowCaster(const Camera& camera) const {
    const Light* best = nullptr;
    float bestDistance = 0;
    const Vec3 eye = camera.transform().position();
    for (const Lamp& lamp : lamps_) {
        if (!lamp.light->shadows || lamp.light->type != LightType::Spot) continue;
        const float d = distance(eye, lamp.position);
        if (!best || d < bestDistance) {
            best = lamp.light;
            bestDistance = d;
        }
    }
    return best;
}

void ScenePass::drawFrom(const Camera& camera, const Renderer& settings, GlTextureCache& textures,
                         const DrawTarget& target, RenderStats& stats) {
    ++view_;
    const Light* caster = shadowCaster(camera);
    shadow_ = {};
    shadowLamp_ = -1;
    if (caster) {
        shadow_ = shadows_.render(*caster, drawables_, depth_, stats);
        for (size_t i = 0; i < lamps_.size(); ++i) {
            if (lamps_[i].light == caster) shadowLamp_ = static_cast<int>(i);
        }
    }
    target.bind();
    if (camera.clearColor) {
        // Where nothing is drawn the brightness lifts the background as the lit shader
        // lifts what it draws.
        const Color c = camera.backgroundColor;
        const auto lifted = [this](float v) { return std::pow(v, film_.lift); };
        glClearColor(lifted(c.r), lifted(c.g), lifted(c.b), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our triangles wind clockwise seen from the front.
    glFrontFace(GL_CW);

    viewProjection_ = camera.projectionMatrix() * camera.viewMatrix();
    // A material without a map leaves its unit as it was, perhaps holding the picture
    // the last frame's later passes read, which this pass draws into: a loop that
    // WebGL refuses to draw at all.
    for (int unit : {kBaseUnit, kNormalUnit, kSurfaceUnit, kEmissionUnit}) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    shadows_.bind(kShadowUnit);

    collect(camera, settings);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Near to far, each surface hiding from the shader what lies behind it. A pass of the
    // depths first, to shade each pixel once, cost more than the pixels it spared in all
    // but one of the house's fixed views (6-9 % of a frame's instructions in five of them,
    // against 2 % at the start).
    for (const Item& item : opaque_) drawItem(item, camera, settings, textures, stats);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : seeThrough_) drawItem(item, camera, settings, textures, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ScenePass::collect(const Camera& camera, const Renderer& settings) {
    opaque_.clear();
    seeThrough_.clear();
    const Frustum frustum(viewProjection_);
    inView_.clear();
    // What is wholly clear (the blood over the view at full health) would cost every pixel
    // it covers and show nothing.
    for (const Drawable& d : drawables_) {
        if (d.renderer->material.color.a > 0 && frustum.sees(d)) inView_.push_back(&d);
    }
    const Vec3 eye = camera.transform().position();
    occlusion_.begin(viewProjection_, eye, OccluderFaces::Front);
    occlusion_.addOccluders(inView_);
    for (const Drawable* visible : inView_) {
        const Drawable& d = *visible;
        if (!occlusion_.mayShow(d)) continue;
        const LampChoice lamps = chooseLamps(d, eye);
        const float away = distance(eye, d.centre);
        const Item item{&d, away, lamps, featuresOf(d, lamps, away, settings), {}};
        add(item, settings, d.renderer->material.color.a < 1 ? seeThrough_ : opaque_);
    }
    // Of surfaces at one depth the first drawn shows: the order of equals must not change
    // with how draws are split.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

Vec3 ScenePass::ambient(const Renderer& settings) {
    return linear(settings.ambientLight()) * settings.ambientIntensity();
}

ScenePass::LampChoice ScenePass::chooseLamps(const Drawable& d, Vec3 eye) {
    // A mirrored mesh shows the insides of its faces, which light from behind.
    const std::vector<Vec4>& faces = d.mesh->flatFaces();
    const bool byFaces = !faces.empty() && keepsItsWinding(d);
    const Mat4 toMesh = byFaces ? glm::inverse(d.model) : Mat4(1);
    const Vec3 eyeInMesh(toMesh * Vec4(eye, 1));
    const auto gap = [&](int i) {
        const Lamp& lamp = lamps_[static_cast<size_t>(i)];
        if (lamp.light->type == LightType::Directional) return -1e30f;
        return distance(d.centre, lamp.position) - lamp.range - d.radius;
    };
    // Every lamp costs every pixel of the drawable, lit or not: a spot pointing away
    // is left out, and so is a lamp behind every face the eye sees, and one that reaches
    // the sphere but not the box (a long thin wall reaches much less far than its sphere).
    const std::array<Vec3, 8> corners = placedCorners(d);
    const auto reaches = [&](int i) {
        const Lamp& lamp = lamps_[static_cast<size_t>(i)];
        return gap(i) < 0 &&
               (lamp.light->type == LightType::Directional ||
                boxDistance(d, lamp.position) < lamp.range) &&
               (lamp.light->type != LightType::Spot ||
                coneReaches(lamp.position, lamp.axis, lamp.coneCosine, d.centre, d.radius)) &&
               !(lamp.volume && lightVolumeMisses(*lamp.volume, corners)) &&
               (!byFaces || somePlaneFacesBoth(faces, eyeInMesh, toMesh * lamp.place));
    };
    reaching_.clear();
    for (int i = 0; i < static_cast<int>(lamps_.size()); ++i) {
        if (reaches(i)) reaching_.push_back(i);
    }
    std::stable_sort(reaching_.begin(), reaching_.end(), [&](int a, int b) {
        if ((a == shadowLamp_) != (b == shadowLamp_)) return a == shadowLamp_;
        return gap(a) < gap(b);
    });
    LampChoice choice;
    choice.count = std::min(static_cast<int>(reaching_.size()), kMaxLights);
    std::copy_n(reaching_.begin(), choice.count, choice.index.begin());
    return choice;
}

int ScenePass::featuresOf(const Drawable& d, const LampChoice& lamps, float away,
                          const Renderer& settings) const {
    const Material& m = d.renderer->material;
    if (looksFlat(m, lamps.count, settings.fog(), away, d.radius)) {
        return kFlat | (film_.lift != 1 ? kLift : 0);
    }
    return litFeatures(d, lamps, settings);
}

int ScenePass::litFeatures(const Drawable& d, const LampChoice& lamps,
                           const Renderer& settings) const {
    const Material& m = d.renderer->material;
    const auto when = [](bool on, int bit) { return on ? bit : 0; };
    const bool shadowed = lamps.count > 0 && lamps.index[0] == shadowLamp_;
    const auto isSpot = [&](int slot) {
        const Lamp& lamp = lamps_[static_cast<size_t>(lamps.index[static_cast<size_t>(slot)])];
        return lamp.light->type == LightType::Spot;
    };
    bool spots = false;
    for (int i = shadowed ? 1 : 0; i < lamps.count; ++i) spots = spots || isSpot(i);
    const int maps = when(static_cast<bool>(m.mainTexture), kBaseMap) |
                     when(static_cast<bool>(m.normalMap), kNormalMap) |
                     when(static_cast<bool>(m.metallicRoughnessMap), kSurfaceMap) |
                     when(static_cast<bool>(m.emissionMap), kEmissionMap);
    return maps | when(scaledDown_ && maps != 0, kFineDetail) |
           when(m.normalMap && m.mapping != TextureMapping::Uv, kProjectedFrame) |
           when(lamps.count > 0 && showsHighlights(m), kHighlights) |
           when(settings.fog().enabled, kFog) | when(shadowed, kShadowed) | when(spots, kSpots) |
           when(film_.lift != 1, kLift) | lamps.count * kPerLamp;
}

void ScenePass::add(const Item& item, const Renderer& settings, std::vector<Item>& items) const {
    if (!splitByReach_ || item.lamps.count == 0) {
        items.push_back(item);
        return;
    }
    // Grown a little, so that a flat box still has faces to cut a lamp's reach to.
    constexpr float kSpare = 0.01f;
    const std::array<Vec3, 8> box = placedCorners(*item.drawable, kSpare);
    const ScreenBox shown =
        screenBoxOf(clipHullOfBox(placedCorners(*item.drawable), viewProjection_), pictureWidth_,
                    pictureHeight_);
    split(item, {box, shown}, shown, 0, settings, items);
}

void ScenePass::split(Item item, const Outline& outline, ScreenBox region, int slot,
                      const Renderer& settings, std::vector<Item>& items) const {
    for (; slot < item.lamps.count; ++slot) {
        const Lamp& lamp = lamps_[static_cast<size_t>(item.lamps.index[static_cast<size_t>(slot)])];
        if (!lamp.reach) continue;
        const ScreenBox lit =
            overlapOf(screenBoxOfOverlap(*lamp.reach, outline.box, viewProjection_, pictureWidth_,
                                         pictureHeight_),
                      region);
        if (lit.holds(region)) continue;
        if (!lit.overlaps(region)) {
            item = withoutLamp(item, slot--, settings);
            continue;
        }
        if (!worthSplitting(item, region, lit)) continue;
        split(item, outline, lit, slot + 1, settings, items);
        const Item without = withoutLamp(item, slot, settings);
        for (const ScreenBox& around : boxesAround(lit, pictureWidth_, pictureHeight_)) {
            const ScreenBox beside = overlapOf(around, region);
            if (!beside.empty()) split(without, outline, beside, slot, settings, items);
        }
        return;
    }
    if (!(region == outline.shown)) item.scissor = region;
    items.push_back(item);
}

ScenePass::Item ScenePass::withoutLamp(const Item& item, int slot, const Renderer& settings) const {
    Item without = item;
    LampChoice& rest = without.lamps;
    std::copy(item.lamps.index.begin() + slot + 1, item.lamps.index.begin() + item.lamps.count,
              rest.index.begin() + slot);
    rest.index[static_cast<size_t>(--rest.count)] = 0;
    // The lamps' light adds up in the same order, less one that gives nothing here. The
    // highlight is the first lamp's: the lamp that comes first without it must not take it
    // over. Never a flat variant either, whose colour worked out once is near the lit
    // shader's but not the same.
    const bool highlights = (item.features & kHighlights) && slot > 0;
    without.features =
        litFeatures(*item.drawable, rest, settings) & ~(highlights ? 0 : kHighlights);
    return without;
}

bool ScenePass::worthSplitting(const Item& item, const ScreenBox& region,
                               const ScreenBox& lit) const {
    // One more draw shades every vertex and sets up every triangle again on the one thread
    // that makes the draws, which the renderer's workers wait for; a pixel outside a lamp's
    // reach saves its sums on one of them. Measured on the house's views, splitting at the
    // flashlight only: from 256 to 4096 pixels a triangle the frame costs the same, the higher
    // the less on that thread; at 16384 the flashlight's sums on the walls left whole cost
    // 1-4 % more. A draw also costs that thread its own setting up, about 0.1 M instructions
    // whatever its size, which the twelve triangles of a wall's box outweigh: a smaller
    // mesh counts as that many.
    constexpr long long kPixelsPerTriangle = 4096;
    constexpr int kFewestTriangles = 12;
    const int triangles = std::max(item.drawable->mesh->triangles(), kFewestTriangles);
    return triangles * kPixelsPerTriangle < region.area() - lit.area();
}

ScenePass::LitProgram& ScenePass::use(int features, const Camera& camera,
                                      const Renderer& settings) {
    std::unique_ptr<LitProgram>& lit = programs_[static_cast<size_t>(features)];
    if (!lit) lit = std::make_unique<LitProgram>(features);
    lit->program.use();
    if (lit->view != view_) setView(*lit, camera, settings);
    return *lit;
}

void ScenePass::setView(LitProgram& lit, const Camera& camera, const Renderer& settings) {
    GlProgram& p = lit.program;
    const auto& at = lit.at;
    p.set(at.viewProjection, viewProjection_);
    p.set(at.shadowMatrix, shadow_.matrix);
    p.set(at.shadowOrigin, shadow_.origin);
    p.set(at.cameraPosition, camera.transform().position());
    p.set(at.ambient, ambient(settings));
    p.set(at.baseMap, kBaseUnit);
    p.set(at.normalMap, kNormalUnit);
    p.set(at.surfaceMap, kSurfaceUnit);
    p.set(at.emissionMap, kEmissionUnit);
    p.set(at.shadowMap, kShadowUnit);
    const FogSettings& fog = settings.fog();
    p.set(at.fogColor, linear(fog.color));
    p.set(at.fogTerms, fogTerms(fog));
    p.set(lit.film.pictureTexel, pictureTexel_);
    // The picture's pixels are larger than the screen's by the scale: textures are read
    // as finely as the screen would show them, not blurred to a level the size of those.
    if (scaledDown_) p.set(lit.detailBias, std::log2(settings.renderScale()));
    p.set(lit.film.grain, film_look::kGrain);
    glUniform1ui(lit.film.grainSeed, film_.grainSeed);
    p.set(lit.film.halfLift, film_.lift / 2);
    lit.view = view_;
    lit.uploaded = {};
}

void ScenePass::setLamps(LitProgram& lit, const LampChoice& choice) {
    std::array<Vec4, kMaxLights> place{}, axisReach{};
    std::array<Vec3, kMaxLights> colour{};
    std::array<Vec2, kMaxLights> cone{};
    for (int i = 0; i < choice.count; ++i) {
        const Lamp& lamp = lamps_[static_cast<size_t>(choice.index[static_cast<size_t>(i)])];
        const auto slot = static_cast<size_t>(i);
        place[slot] = lamp.place;
        axisReach[slot] = lamp.axisReach;
        colour[slot] = lamp.colour;
        cone[slot] = lamp.coneRamp;
    }
    glUniform4fv(lit.at.lightPosition, kMaxLights, &place[0].x);
    glUniform4fv(lit.at.lightAxis, kMaxLights, &axisReach[0].x);
    glUniform3fv(lit.at.lightColor, kMaxLights, &colour[0].x);
    glUniform2fv(lit.at.lightCone, kMaxLights, &cone[0].x);
    lit.uploaded = choice;
}

Vec3 ScenePass::flatShown(const Material& m, float away, const Renderer& settings) const {
    const Vec3 light = ambient(settings) * linear(m.color) * (1 - m.metallic);
    const Vec3 glow = linear(m.emission);
    Vec3 rgb = light + glow;
    const FogSettings& fog = settings.fog();
    if (fog.enabled) {
        const float clear = clearness(fogTerms(fog), away);
        rgb = glm::mix(linear(fog.color), light, clear) + glow * std::sqrt(clear);
    }
    return glm::pow(filmic(rgb), Vec3(film_.lift / 2));
}

void ScenePass::drawItem(const Item& item, const Camera& camera, const Renderer& settings,
                         GlTextureCache& textures, RenderStats& stats) {
    LitProgram& lit = use(item.features, camera, settings);
    if (item.lamps != lit.uploaded) setLamps(lit, item.lamps);
    const Drawable& d = *item.drawable;
    const Material& m = d.renderer->material;
    GlProgram& p = lit.program;
    const auto& at = lit.at;
    p.set(at.model, d.model);
    p.set(at.normalMatrix, glm::transpose(glm::inverse(glm::mat3(d.model))));
    p.set(at.objectScale, d.renderer->transform().lossyScale());
    p.set(at.mapping, static_cast<int>(m.mapping));
    p.set(at.color, Vec4(linear(m.color), m.color.a));
    p.set(at.emission, linear(m.emission));
    p.set(at.textureTransform, Vec4{m.mainTextureScale, m.mainTextureOffset});
    p.set(at.normalScale, m.normalScale);
    p.set(at.roughness, m.roughness);
    p.set(at.metallic, m.metallic);
    if (item.features & kFlat) p.set(lit.flatShown, flatShown(m, item.distance, settings));
    const Highlight highlight = highlightOf(m.roughness);
    p.set(at.highlightPower, highlight.power);
    p.set(at.highlightShine, highlight.shine);
    const auto bindMap = [&](const Asset<Texture>& map, int unit, TexelMeaning meaning) {
        if (map) textures.bind(map.shared(), unit, meaning);
    };
    bindMap(m.mainTexture, kBaseUnit, TexelMeaning::Colour);
    bindMap(m.normalMap, kNormalUnit, TexelMeaning::Data);
    bindMap(m.metallicRoughnessMap, kSurfaceUnit, TexelMeaning::Data);
    bindMap(m.emissionMap, kEmissionUnit, TexelMeaning::Colour);
    drawPart(item, stats);
}

void ScenePass::drawPart(const Item& item, RenderStats& stats) const {
    const GlMesh& mesh = *item.drawable->mesh;
    if (!item.scissor) {
        mesh.draw(stats);
        return;
    }
    // The scissor drops what lies outside as the triangles are sorted into tiles, before
    // any pixel of them is shaded.
    const ScreenBox& b = *item.scissor;
    glEnable(GL_SCISSOR_TEST);
    glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    mesh.draw(stats);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace velmora
