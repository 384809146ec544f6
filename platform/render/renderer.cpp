// The drawing-independent half of rendering: scene-wide settings, the components'
// fields and the camera's screen maths, which headless runs and tests use too.
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/render.h"
#include "platform/render/view.h"

namespace velmora {

// Only red, green and blue are taken over; the alpha already in ambient_ stays, whatever the
// caller passes.
void Renderer::setAmbientLight(Color color) {
    ambient_ = {color.r, color.g, color.b, ambient_.a};
}

// A negative intensity becomes 0, so ambient light can't subtract from a surface; there is no
// upper limit.
void Renderer::setAmbientIntensity(float intensity) {
    ambientIntensity_ = std::max(intensity, 0.0f);
}

void Renderer::setBrightness(float brightness) {
    brightness_ = std::clamp(brightness, 0.0f, 1.0f);
}

// A pinned scale wins over the automatic one, which wins over the fixed one.
float Renderer::renderScale() const {
    if (pinned_) return *pinned_;
    return autoScale_ ? autoScale_->scale() : renderScale_;
}

// Choosing a fixed scale ends the automatic one, though a pinned scale still hides the choice from
// renderScale().
void Renderer::setRenderScale(float scale) {
    renderScale_ = std::clamp(scale, kMinRenderScale, 1.0f);
    autoScale_.reset();
}

// Calling this again keeps the running controller and what it has settled on. A new one starts
// from the present scale in whole percent: 0.75 gives 75.
void Renderer::setAutoRenderScale() {
    if (autoScale_) return;
    autoScale_.emplace(static_cast<int>(std::lround(renderScale_ * 100)));
}

void Renderer::pinRenderScale(float scale, BackendKey) {
    pinned_ = std::clamp(scale, kMinRenderScale, 1.0f);
}

void Renderer::frameWorked(const FrameWork& work, BackendKey) {
    // A timing taken at another scale says nothing about the present one, so it is dropped. The
    // dereference relies on followsFrameTime() being true only while autoScale_ is set.
    if (!followsFrameTime() || work.scale != autoScale_->scale()) return;
    const Time& time = engine_.time();
    // With no positive target, 60 is assumed, a budget of about 16.7 ms.
    const int framesPerSecond = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
    const float budget = 1.0f / static_cast<float>(framesPerSecond);
    // A browser draws in a process of its own after the calls have returned, and waits for
    // nothing when asked to finish: without the card's timing its drawing shows only as
    // frames that come late. Such a frame counts as long as it took. A frame the card
    // timed that comes late anyway was held up by something the scale does not change.
    constexpr float kLate = 1.2f;
    const float interval = time.unscaledDeltaTime();
    // At 60 frames a second a frame is late beyond 20 ms: 5 ms of work in a 33 ms interval counts
    // as 33 ms if lateCounts is set, otherwise as 5 ms.
    const float seconds = work.lateCounts && interval > kLate * budget
                              ? std::max(work.seconds, interval)
                              : work.seconds;
    const int before = autoScale_->percent();
    autoScale_->frameDrawn(seconds, budget, interval);
    // Keeps the stored scale in step with the controller, since setAutoRenderScale() starts from
    // it.
    renderScale_ = autoScale_->scale();
    if (autoScale_->percent() != before) {
        engine_.log().debug("render scale ", before, "% -> ", autoScale_->percent(), "% (Auto, ",
                            framesPerSecond, " frames a second, the last frame ",
                            std::lround(seconds * 1000), " ms)");
    }
}

void Renderer::setHurtBlur(float amount) {
    hurtBlur_ = std::clamp(amount, 0.0f, 1.0f);
}

// The defaults come first, so that a scene without RenderSettings doesn't inherit the last scene's
// light, fog or blur. Brightness and a pinned scale carry over.
void Renderer::sceneLoaded(Scene& scene) {
    ambient_ = kDefaultAmbient;
    ambientIntensity_ = 1;
    fog_ = {};
    hurtBlur_ = 0;
    if (autoScale_) autoScale_->restart();
    if (auto* settings = scene.findObjectOfType<RenderSettings>()) settings->apply();
}

// Changing these values alone alters nothing drawn: apply() has to copy them to the renderer.
void RenderSettings::fields(Fields& f) {
    f("ambientLight", ambientLight);
    f("ambientIntensity", ambientIntensity);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogMode", fogMode);
    f("fogDensity", fogDensity);
    f("fogStartDistance", fogStartDistance);
    f("fogEndDistance", fogEndDistance);
}

void RenderSettings::apply() {
    // A headless run has no renderer to reach, so the settings stay as plain data.
    if (!engine().hasRenderer()) return;
    Renderer& renderer = render();
    renderer.setAmbientLight(ambientLight);
    renderer.setAmbientIntensity(ambientIntensity);
    // Filled by position: the order must match the members of FogSettings.
    renderer.setFog({fog, fogColor, fogMode, fogDensity, fogStartDistance, fogEndDistance});
}

void Camera::fields(Fields& f) {
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("depth", depth);
    f("clearColor", clearColor);
    f("backgroundColor", backgroundColor);
}

// Asked of the app on each call, so aspect() and the screen maths follow a change of window size.
int Camera::pixelWidth() const {
    return app().screenWidth();
}
int Camera::pixelHeight() const {
    return app().screenHeight();
}

// A height of 0 gives 1, which spares the projection a division by zero.
float Camera::aspect() const {
    const int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

CameraView Camera::view() const {
    return {transform().position(),
            transform().rotation(),
            fieldOfView,
            aspect(),
            nearClipPlane,
            {static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())}};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return velmora::screenPointToRay(view(), screen);
}

// Here screen.z is depth along the view axis, not distance along the ray, as worldToScreenPoint()
// returns it. An offset of (0.5, 0, 1) at unit depth becomes (2, 0, 4) at z = 4; z = 0 gives the
// camera's own position.
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    // The ray through the point at unit depth reaches depth z at z times its offset.
    CameraView unitDepth = view();
    unitDepth.nearClip = 1;
    const Ray ray = velmora::screenPointToRay(unitDepth, {screen.x, screen.y});
    return unitDepth.position + (ray.origin - unitDepth.position) * screen.z;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    // Only rotation and position are undone, so a scaled camera object doesn't distort the result.
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    const Vec2 ndc{local.x / (local.z * tanHalf * aspect()), local.y / (local.z * tanHalf)};
    // With a 90 degree field of view, a point 1 up and 2 ahead has ndc.y = 0.5, so it lands at
    // 0.75 of the height, 810 of 1080. The returned z is the depth: x and y name a place on the
    // screen only while it is positive.
    return {(ndc.x + 1) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

Mat4 Camera::viewMatrix() const {
    return viewMatrixFrom(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
    // The field of view is the vertical one, held in degrees, while glm wants radians.
    return glm::perspective(fieldOfView * kDegToRad, aspect(), nearClipPlane, farClipPlane);
}

namespace camera {

// With several tagged cameras the first one found wins; with none the result is null, for callers
// that can do without.
Camera* findMain(const Scene& scene) {
    for (Camera* c : scene.findObjectsOfType<Camera>()) {
        if (c->gameObject().compareTag("MainCamera")) return c;
    }
    return nullptr;
}

Camera& main(const Scene& scene) {
    if (Camera* found = findMain(scene)) return *found;
    throw MissingReference("no enabled camera tagged MainCamera");
}

}  // namespace camera

// The material's members are listed as if they were the renderer's own. The alpha of color also
// decides how ScenePass draws the mesh: 0 skips it, below 1 blends it after the opaque ones.
void MeshRenderer::fields(Fields& f) {
    f("color", material.color);
    f("mainTexture", material.mainTexture);
    f("mainTextureOffset", material.mainTextureOffset);
    f("mainTextureScale", material.mainTextureScale);
    f("mapping", material.mapping);
    f("normalMap", material.normalMap);
    f("normalScale", material.normalScale);
    f("roughness", material.roughness);
    f("metallic", material.metallic);
    f("metallicRoughnessMap", material.metallicRoughnessMap);
    f("emission", material.emission);
    f("emissionMap", material.emissionMap);
}

// ScenePass leaves out a light whose intensity isn't above 0, and takes its shadow caster only
// from spots with shadows set.
void Light::fields(Fields& f) {
    f("type", type);
    f("range", range);
    f("spotAngle", spotAngle);
    f("intensity", intensity);
    f("color", color);
    f("innerSpotAngle", innerSpotAngle);
    f("shadows", shadows);
}

}  // namespace velmora
