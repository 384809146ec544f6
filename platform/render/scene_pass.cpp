#include "platform/render/scene_pass.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec4 textureTransform;  // scale xy, offset zw
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 textureUv;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalMatrix * normal;
    // Mesh coordinates start at the picture's bottom left; pictures are stored top row first.
    vec2 st = uv * textureTransform.xy + textureTransform.zw;
    textureUv = vec2(st.x, 1.0 - st.y);
    gl_Position = viewProjection * world;
}
)";

const char* const kFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 textureUv;
uniform vec3 cameraPosition;
uniform vec4 color;
uniform vec3 emission;
uniform sampler2D mainTexture;
uniform bool textured;  // sampling costs a software renderer dearly; plain colours skip it
uniform vec3 ambient;
uniform int lightCount;
uniform vec4 lightPositionRange[kMaxLights];
uniform vec4 lightDirectionType[kMaxLights];  // type 0 directional, 1 point, 2 spot
uniform vec3 lightColor[kMaxLights];          // colour times intensity
uniform vec2 lightCone[kMaxLights];           // cosines of the outer and inner half-angles
uniform int fogMode;                          // -1 none, 0 linear, 1 exp, 2 exp squared
uniform vec3 fogColor;
uniform vec3 fogParameters;                   // density, start, end
out vec4 fragment;

// Bright near the lamp, falling smoothly to nothing at its range.
float falloff(float distance, float range) {
    float x = distance / range;
    float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
    return window * window / (1.0 + 10.0 * x * x);
}

float fogFactor(float distance) {
    if (fogMode == 0) {
        return clamp((fogParameters.z - distance) / max(fogParameters.z - fogParameters.y, 1e-4),
                     0.0, 1.0);
    }
    float d = fogParameters.x * distance;
    return fogMode == 1 ? exp(-d) : exp(-d * d);
}

void main() {
    vec4 base = textured ? color * texture(mainTexture, textureUv) : color;
    vec3 n = normalize(worldNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = ambient;
    for (int i = 0; i < lightCount; ++i) {
        int type = int(lightDirectionType[i].w);
        vec3 l;
        float strength = 1.0;
        if (type == 0) {
            l = -lightDirectionType[i].xyz;
        } else {
            vec3 toLight = lightPositionRange[i].xyz - worldPosition;
            float distance = length(toLight);
            l = toLight / max(distance, 1e-4);
            strength = falloff(distance, lightPositionRange[i].w);
            if (type == 2) {
                float along = dot(-l, lightDirectionType[i].xyz);
                strength *= smoothstep(lightCone[i].x, lightCone[i].y, along);
            }
        }
        float diffuse = max(dot(n, l), 0.0);
        light += lightColor[i] * diffuse * strength;
    }
    vec3 rgb = base.rgb * light + emission;
    if (fogMode >= 0) rgb = mix(fogColor, rgb, fogFactor(length(cameraPosition - worldPosition)));
    fragment = vec4(rgb, base.a);
}
)";

using Plane = Vec4;

// The six planes of the view volume, facing inwards (Gribb and Hartmann).
std::array<Plane, 6> frustumPlanes(const Mat4& m) {
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<Plane, 6> planes = {row3 + row0, row3 - row0, row3 + row1,
                                   row3 - row1, row3 + row2, row3 - row2};
    for (Plane& p : planes) p /= glm::length(Vec3(p));
    return planes;
}

bool sphereVisible(const std::array<Plane, 6>& planes, Vec3 centre, float radius) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Plane& p) { return glm::dot(Vec3(p), centre) + p.w >= -radius; });
}

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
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

}  // namespace

ScenePass::ScenePass() : program_(kVertexShader, kFragmentShader) {
    const auto u = [this](const char* name) { return program_.uniform(name); };
    at_ = {u("model"),
           u("normalMatrix"),
           u("viewProjection"),
           u("cameraPosition"),
           u("color"),
           u("emission"),
           u("textureTransform"),
           u("mainTexture"),
           u("textured"),
           u("ambient"),
           u("lightCount"),
           u("lightPositionRange"),
           u("lightDirectionType"),
           u("lightColor"),
           u("lightCone"),
           u("fogMode"),
           u("fogColor"),
           u("fogParameters")};
}

void ScenePass::draw(const Scene& scene, const Renderer& settings, GlTextureCache& textures) {
    std::vector<Camera*> cameras = scene.findObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    for (const Camera* camera : cameras) drawFrom(*camera, scene, settings, textures);
}

void ScenePass::drawFrom(const Camera& camera, const Scene& scene, const Renderer& settings,
                         GlTextureCache& textures) {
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
    program_.set(at_.cameraPosition, camera.transform().position());
    program_.set(at_.ambient, rgb(settings.ambientLight()) * settings.ambientIntensity());
    program_.set(at_.texture, 0);
    setLights(camera, scene);
    setFog(settings.fog());

    collect(camera, scene, viewProjection);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque_) drawItem(item, textures);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : seeThrough_) drawItem(item, textures);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void ScenePass::setLights(const Camera& camera, const Scene& scene) {
    std::vector<const Light*> lights;
    for (const Light* light : scene.findObjectsOfType<Light>()) {
        if (light->intensity > 0) lights.push_back(light);
    }
    // With more lights than the shader takes, the sun and the nearest lamps win.
    const Vec3 eye = camera.transform().position();
    const auto reach = [eye](const Light* l) {
        if (l->type == LightType::Directional) return -1e30f;
        return distance(eye, l->transform().position()) - l->range;
    };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    const int count = std::min<int>(static_cast<int>(lights.size()), kMaxLights);

    std::array<Vec4, kMaxLights> positionRange{}, directionType{};
    std::array<Vec3, kMaxLights> colour{};
    std::array<Vec2, kMaxLights> cone{};
    for (int i = 0; i < count; ++i) {
        const Light& l = *lights[static_cast<size_t>(i)];
        positionRange[i] = Vec4(l.transform().position(), std::max(l.range, 1e-3f));
        directionType[i] = Vec4(l.transform().forward(), static_cast<float>(lightTypeCode(l.type)));
        colour[i] = rgb(l.color) * l.intensity;
        const float half = std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad;
        // The edge of the beam softens over its outer half.
        cone[i] = {std::cos(half), std::cos(half * 0.5f)};
    }
    program_.set(at_.lightCount, count);
    glUniform4fv(at_.lightPositionRange, kMaxLights, &positionRange[0].x);
    glUniform4fv(at_.lightDirectionType, kMaxLights, &directionType[0].x);
    glUniform3fv(at_.lightColor, kMaxLights, &colour[0].x);
    glUniform2fv(at_.lightCone, kMaxLights, &cone[0].x);
}

void ScenePass::setFog(const FogSettings& fog) {
    const int mode = !fog.enabled                       ? -1
                     : fog.mode == FogMode::Linear      ? 0
                     : fog.mode == FogMode::Exponential ? 1
                                                        : 2;
    program_.set(at_.fogMode, mode);
    program_.set(at_.fogColor, rgb(fog.color));
    program_.set(at_.fogParameters, Vec3{fog.density, fog.startDistance, fog.endDistance});
}

void ScenePass::collect(const Camera& camera, const Scene& scene, const Mat4& viewProjection) {
    opaque_.clear();
    seeThrough_.clear();
    const auto planes = frustumPlanes(viewProjection);
    const Vec3 eye = camera.transform().position();
    for (const MeshRenderer* renderer : scene.findObjectsOfType<MeshRenderer>()) {
        const MeshFilter* filter = renderer->gameObject().find<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const GlMesh& mesh =
            meshes_.get(filter->mesh.shared(), [](const Mesh& m) { return GlMesh(m); });
        const Mat4 model = renderer->transform().localToWorld();
        const Vec3 centre = Vec3(model * Vec4(mesh.boundsCentre(), 1));
        const Vec3 scale = renderer->transform().lossyScale();
        const float radius = mesh.boundsRadius() *
                             std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        if (!sphereVisible(planes, centre, radius)) continue;
        const Item item{renderer, &mesh, model, distance(eye, centre)};
        (renderer->material.color.a < 1 ? seeThrough_ : opaque_).push_back(item);
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void ScenePass::drawItem(const Item& item, GlTextureCache& textures) {
    const Material& m = item.renderer->material;
    program_.set(at_.model, item.model);
    program_.set(at_.normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
    program_.set(at_.color, Vec4{m.color.r, m.color.g, m.color.b, m.color.a});
    program_.set(at_.emission, rgb(m.emission));
    program_.set(at_.textureTransform, Vec4{m.mainTextureScale, m.mainTextureOffset});
    program_.set(at_.textured, m.mainTexture ? 1 : 0);
    if (m.mainTexture) textures.bind(m.mainTexture.shared());
    item.mesh->draw();
}

}  // namespace velmora
