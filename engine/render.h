#pragma once
// Cameras, meshes, materials, lights. Textures are plain pictures in memory; the
// renderer uploads them to the graphics card when it first draws them, so interface
// code can make textures (a font atlas) without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend_key.h"
#include "engine/engine.h"
#include "engine/ray.h"
#include "engine/render_scale.h"

namespace velmora {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    // Raised whenever the pixels change, so the uploaded copy is refreshed.
    std::uint64_t revision = 0;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct FogSettings {
    bool enabled = false;
    Color color{0, 0, 0, 1};
    FogMode mode = FogMode::ExponentialSquared;
    float density = 0.01f;    // the exponential modes
    float startDistance = 0;  // linear: clear up to here, fully fogged at the end
    float endDistance = 300;
};

// Holds the scene-wide look (ambient colour and intensity, fog), which game code may
// change at any time; a scene's RenderSettings object sets it when the scene loads. The
// player's settings (brightness, render scale) and the hurt blur outlive scenes.
class Renderer : public Service {
  public:
    static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};
    static constexpr float kDefaultBrightness = 0.5f;
    static constexpr float kMinRenderScale = 0.25f;

    // Draws the scene from its cameras, then the interface.
    virtual void renderFrame() {}
    // Draws what the player sees now, interface included, into `out`. False when there
    // is nothing to draw with (a headless run without a picture).
    virtual bool capture(Texture& out) {
        (void)out;
        return false;
    }
    // capture() written as a PNG file; false (and a log line naming the file) on failure.
    bool saveScreenshot(const std::string& path);

    Color ambientLight() const { return ambient_; }
    // Red, green and blue are taken; the alpha stays as it was.
    void setAmbientLight(Color color);
    // The ambient colour is multiplied by this before it lights anything, so a scene can
    // make a bright colour written by the game read as faint moonlight.
    float ambientIntensity() const { return ambientIntensity_; }
    void setAmbientIntensity(float intensity);
    const FogSettings& fog() const { return fog_; }
    void setFog(const FogSettings& fog) { fog_ = fog; }

    // The player's brightness, 0..1 (0.5 as made): above the middle it lifts the dim
    // parts of the picture for dim screens; black stays black, so an unlit room stays dark.
    float brightness() const { return brightness_; }
    void setBrightness(float brightness);
    // The scene is drawn at this fraction of the screen's size (kMinRenderScale..1) and
    // scaled up; the interface always at full size.
    float renderScale() const;
    void setRenderScale(float scale);
    // The player's Auto: the scale follows the time the frames drawn in a window take
    // (AutoRenderScale) against the frame-rate cap, from the scale drawn now. A run that
    // shows no frames (headless) never measures one, so it keeps that scale.
    void setAutoRenderScale();
    bool autoRenderScale() const { return autoScale_.has_value(); }
    // The command line's scale, kept whatever the settings ask for.
    void pinRenderScale(float scale, BackendKey);
    // Whether the frames' work is wanted for Auto, and handing it over. A frame drawn at
    // a scale since left says nothing of the scale drawn now.
    bool followsFrameTime() const { return autoScale_ && !pinned_; }
    void frameWorked(const FrameWork& work, BackendKey);
    // 0..1: how much the edge of the view blurs, as the player's health falls; a new
    // scene starts clear.
    float hurtBlur() const { return hurtBlur_; }
    void setHurtBlur(float amount);

    // A new scene starts from the defaults, then takes its RenderSettings.
    void sceneLoaded(Scene& scene) override;

    // Without drawing (a headless run) the renderer only keeps the settings above.
    explicit Renderer(Engine& engine) : engine_(engine) {}

  protected:
    Engine& engine_;

  private:
    Color ambient_ = kDefaultAmbient;
    float ambientIntensity_ = 1;
    FogSettings fog_;
    float brightness_ = kDefaultBrightness;
    float renderScale_ = 1;
    std::optional<AutoRenderScale> autoScale_;
    std::optional<float> pinned_;
    float hurtBlur_ = 0;
};

// The scene's ambient light and distance fog, as a scene file sets them.
class RenderSettings : public Component {
  public:
    Color ambientLight = Renderer::kDefaultAmbient;
    float ambientIntensity = 1;
    bool fog = FogSettings{}.enabled;
    Color fogColor = FogSettings{}.color;
    FogMode fogMode = FogSettings{}.mode;
    float fogDensity = FogSettings{}.density;
    float fogStartDistance = FogSettings{}.startDistance;
    float fogEndDistance = FogSettings{}.endDistance;

    void fields(Fields& f) override;
    void awake() override { apply(); }
    void apply();
};

class Camera final : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw from the lowest depth up; a camera that does not clear the colour
    // draws over the ones before it.
    float depth = 0;
    bool clearColor = true;
    Color backgroundColor{0, 0, 0, 1};

    void fields(Fields& f) override;

    // The screen this camera draws on (the window or the offscreen picture).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Screen points are pixels from the bottom left; z is the distance in front of the
    // camera along its forward axis.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // Starts on the near plane and points away from the camera through the screen point.
    Ray screenPointToRay(Vec2 screen) const;
    Ray screenPointToRay(Vec3 screen) const { return screenPointToRay(Vec2{screen.x, screen.y}); }
    CameraView view() const;

    // For drawing: the view as the graphics card expects it (looking down -z) and the
    // perspective projection.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
};

namespace camera {
// The enabled camera on an active object tagged "MainCamera", or nullptr.
Camera* findMain(const Scene& scene);
// The same; throws MissingReference when there is none, as game code reads it straight.
Camera& main(const Scene& scene);
}  // namespace camera

// How a surface finds its place in its textures.
enum class TextureMapping {
    Uv,     // the mesh's own texture coordinates
    Box,    // projected along the object's own axes, in world-sized units: a scaled box
            // or plane keeps its texels square and the same size on every face
    World,  // projected along the world's axes: surfaces that line up share one pattern
};

// The surface model shared by the scenes and the model files (the glTF metallic-roughness
// model). Colours are as the eye sees them (sRGB); lighting happens in linear light.
struct Material {
    Color color{1, 1, 1, 1};     // base colour; an alpha below 1 draws see-through
    Asset<Texture> mainTexture;  // base colour, multiplied by `color`
    // For Uv mapping these scale and move the mesh's coordinates; for the projected
    // mappings the scale is repeats per unit of length.
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    TextureMapping mapping = TextureMapping::Uv;
    // Tangent-space normals (OpenGL convention: green points up the texture), sharing
    // the base colour's place; `normalScale` scales their tilt.
    Asset<Texture> normalMap;
    float normalScale = 1;
    float roughness = 0.8f;  // 0 mirror-smooth .. 1 matte
    float metallic = 0;
    // glTF's packing: roughness in green, metal in blue, multiplied by the two above.
    Asset<Texture> metallicRoughnessMap;
    // Light the surface gives off, unaffected by lights and lighting nothing else;
    // multiplied by `emissionMap` when there is one.
    Color emission{0, 0, 0, 1};
    Asset<Texture> emissionMap;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Component {
  public:
    Material material;
    void fields(Fields& f) override;
};

enum class LightType { Directional, Point, Spot };

class Light final : public Component {
  public:
    LightType type = LightType::Point;
    float range = 10;      // point and spot: no light beyond it
    float spotAngle = 30;  // spot: full angle of the cone, degrees
    float intensity = 1;
    Color color{1, 1, 1, 1};
    // Spot: the full angle of the bright core inside the cone; the light fades from the
    // core to the cone's edge.
    float innerSpotAngle = 15;
    // Spot: whether it casts shadows (one shadow-casting spot is drawn with shadows, the
    // one nearest the camera).
    bool shadows = false;

    void fields(Fields& f) override;
};

}  // namespace velmora
