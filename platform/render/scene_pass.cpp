#include "platform/render/scene_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/model.h"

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

int lightTypeCode(LightType type) {
    switch (type) {
        case LightType::Directional:
            return 0;
        case LightType::Point:
            return 1;
        case LightType::Spot:
            return 2;
    }
    return 1;
}

// Cosines of the half-angles of the cone's edge and of its bright core.
Vec2 coneCosines(const Light& l) {
    const float outer = std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad;
    const float inner = std::clamp(l.innerSpotAngle * 0.5f * kDegToRad, 0.0f, outer * 0.95f);
    return {std::cos(outer), std::cos(inner)};
}

float largestScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

}  // namespace

ScenePass::ScenePass() : program_(kVertex, kFragment) {
    const auto u = [this](const char* name) { return program_.uniform(name); };
    at_ = {u("model"),
           u("normalMatrix"),
           u("viewProjection"),
           u("shadowMatrix"),
           u("textureTransform"),
           u("mapping"),
           u("objectScale"),
           u("cameraPosition"),
           u("color"),
           u("emission"),
           u("maps"),
           u("baseMap"),
           u("normalMap"),
           u("surfaceMap"),
           u("emissionMap"),
           u("shadowMap"),
           u("normalScale"),
           u("roughness"),
           u("metallic"),
           u("ambient"),
           u("lightCount"),
           u("lightPositionRange"),
           u("lightDirectionType"),
           u("lightColor"),
           u("lightCone"),
           u("shadowLight"),
           u("fogMode"),
           u("fogColor"),
           u("fogParameters")};
}

void ScenePass::draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures,
                     RenderTarget& target, RenderStats& stats) {
    std::vector<Camera*> cameras = scene.findObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        target.bind(target.width(), target.height());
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
        drawables_.push_back({renderer, &mesh, model, Vec3(model * Vec4(mesh.boundsCentre(), 1)),
                              mesh.boundsRadius() * largestScale(renderer->transform())});
    }
    lamps_.clear();
    for (const Light* l : scene.findObjectsOfType<Light>()) {
        if (l->intensity <= 0) continue;
        const Transform& t = l->transform();
        lamps_.push_back({l, t.position(), std::max(l->range, 1e-3f),
                          Vec4(t.forward(), static_cast<float>(lightTypeCode(l->type))),
                          linear(l->color) * l->intensity, coneCosines(*l)});
    }
}

const GlMesh& ScenePass::meshFor(const MeshRenderer& renderer, const MeshFilter& filter) {
    const auto upload = [](const Mesh& m) { return GlMesh(m); };
    const Skin* skin = renderer.gameObject().find<Skin>();
    if (!skin) return meshes_.get(filter.mesh.shared(), upload);
    // Bent here, only for what is drawn: a run without a window never pays for it.
    const std::shared_ptr<const Mesh> posed = skin->pose(*filter.mesh);
    bool fresh = false;
    GlMesh& mesh = meshes_.get(posed, [&](const Mesh& m) {
        fresh = true;
        return upload(m);
    });
    if (!fresh) mesh.update(*posed);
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
                         RenderTarget& target, RenderStats& stats) {
    const Light* caster = shadowCaster(camera);
    Mat4 shadowMatrix(0);
    shadowLamp_ = -1;
    if (caster) {
        shadowMatrix = shadows_.render(*caster, drawables_, depth_, stats);
        for (size_t i = 0; i < lamps_.size(); ++i) {
            if (lamps_[i].light == caster) shadowLamp_ = static_cast<int>(i);
        }
    }
    target.bind(target.width(), target.height());
    if (camera.clearColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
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

    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    program_.use();
    program_.set(at_.viewProjection, viewProjection);
    program_.set(at_.shadowMatrix, shadowMatrix);
    setFrame(camera, settings);
    // A material without a map leaves its unit as it was, perhaps holding the picture
    // the last frame's later passes read, which this pass draws into: a loop that
    // WebGL refuses to draw at all.
    for (int unit : {kBaseUnit, kNormalUnit, kSurfaceUnit, kEmissionUnit}) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    shadows_.bind(kShadowUnit);

    collect(camera, viewProjection);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    depth_.draw(viewProjection, opaqueDrawables_, stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    program_.use();
    for (const Item& item : opaque_) drawItem(*item.drawable, textures, stats);
    glDepthFunc(GL_LESS);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : seeThrough_) drawItem(*item.drawable, textures, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ScenePass::setFrame(const Camera& camera, const Renderer& settings) {
    program_.set(at_.cameraPosition, camera.transform().position());
    program_.set(at_.ambient, linear(settings.ambientLight()) * settings.ambientIntensity());
    program_.set(at_.baseMap, kBaseUnit);
    program_.set(at_.normalMap, kNormalUnit);
    program_.set(at_.surfaceMap, kSurfaceUnit);
    program_.set(at_.emissionMap, kEmissionUnit);
    program_.set(at_.shadowMap, kShadowUnit);
    setFog(settings.fog());
    uploaded_.assign(1, -2);  // matches no choice, so the first item uploads its lamps
}

void ScenePass::setFog(const FogSettings& fog) {
    const int mode = !fog.enabled                       ? -1
                     : fog.mode == FogMode::Linear      ? 0
                     : fog.mode == FogMode::Exponential ? 1
                                                        : 2;
    program_.set(at_.fogMode, mode);
    program_.set(at_.fogColor, linear(fog.color));
    program_.set(at_.fogParameters, Vec3{fog.density, fog.startDistance, fog.endDistance});
}

void ScenePass::collect(const Camera& camera, const Mat4& viewProjection) {
    opaque_.clear();
    seeThrough_.clear();
    const Frustum frustum(viewProjection);
    const Vec3 eye = camera.transform().position();
    for (const Drawable& d : drawables_) {
        if (!frustum.sees(d)) continue;
        const Item item{&d, distance(eye, d.centre)};
        (d.renderer->material.color.a < 1 ? seeThrough_ : opaque_).push_back(item);
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    opaqueDrawables_.clear();
    for (const Item& item : opaque_) opaqueDrawables_.push_back(item.drawable);
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void ScenePass::chooseLamps(const Drawable& d, LampChoice& into) const {
    into.clear();
    const auto gap = [&](int i) {
        const Lamp& lamp = lamps_[static_cast<size_t>(i)];
        if (lamp.light->type == LightType::Directional) return -1e30f;
        return distance(d.centre, lamp.position) - lamp.range - d.radius;
    };
    for (int i = 0; i < static_cast<int>(lamps_.size()); ++i) {
        if (gap(i) < 0) into.push_back(i);
    }
    std::stable_sort(into.begin(), into.end(), [&](int a, int b) {
        if ((a == shadowLamp_) != (b == shadowLamp_)) return a == shadowLamp_;
        return gap(a) < gap(b);
    });
    if (into.size() > static_cast<size_t>(kMaxLights)) into.resize(kMaxLights);
}

void ScenePass::setLamps(const LampChoice& choice) {
    std::array<Vec4, kMaxLights> positionRange{}, directionType{};
    std::array<Vec3, kMaxLights> colour{};
    std::array<Vec2, kMaxLights> cone{};
    int shadowSlot = -1;
    for (size_t i = 0; i < choice.size(); ++i) {
        const Lamp& lamp = lamps_[static_cast<size_t>(choice[i])];
        positionRange[i] = Vec4(lamp.position, lamp.range);
        directionType[i] = lamp.directionType;
        colour[i] = lamp.colour;
        cone[i] = lamp.cone;
        if (choice[i] == shadowLamp_) shadowSlot = static_cast<int>(i);
    }
    program_.set(at_.lightCount, static_cast<int>(choice.size()));
    program_.set(at_.shadowLight, shadowSlot);
    glUniform4fv(at_.lightPositionRange, kMaxLights, &positionRange[0].x);
    glUniform4fv(at_.lightDirectionType, kMaxLights, &directionType[0].x);
    glUniform3fv(at_.lightColor, kMaxLights, &colour[0].x);
    glUniform2fv(at_.lightCone, kMaxLights, &cone[0].x);
}

void ScenePass::drawItem(const Drawable& d, GlTextureCache& textures, RenderStats& stats) {
    chooseLamps(d, choice_);
    if (choice_ != uploaded_) {
        setLamps(choice_);
        uploaded_ = choice_;
    }
    const Material& m = d.renderer->material;
    program_.set(at_.model, d.model);
    program_.set(at_.normalMatrix, glm::transpose(glm::inverse(glm::mat3(d.model))));
    program_.set(at_.objectScale, d.renderer->transform().lossyScale());
    program_.set(at_.mapping, static_cast<int>(m.mapping));
    program_.set(at_.color, Vec4(linear(m.color), m.color.a));
    program_.set(at_.emission, linear(m.emission));
    program_.set(at_.textureTransform, Vec4{m.mainTextureScale, m.mainTextureOffset});
    program_.set(at_.normalScale, m.normalScale);
    program_.set(at_.roughness, m.roughness);
    program_.set(at_.metallic, m.metallic);
    int maps = 0;
    const auto bindMap = [&](const Asset<Texture>& map, int unit, int bit, TexelMeaning meaning) {
        if (!map) return;
        textures.bind(map.shared(), unit, meaning);
        maps |= bit;
    };
    bindMap(m.mainTexture, kBaseUnit, kHasBase, TexelMeaning::Colour);
    bindMap(m.normalMap, kNormalUnit, kHasNormal, TexelMeaning::Data);
    bindMap(m.metallicRoughnessMap, kSurfaceUnit, kHasSurface, TexelMeaning::Data);
    bindMap(m.emissionMap, kEmissionUnit, kHasEmission, TexelMeaning::Colour);
    program_.set(at_.maps, maps);
    d.mesh->draw(stats);
}

}  // namespace velmora
