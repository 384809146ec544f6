/*
 * Puts a test engine into one of a fixed set of views: the level is loaded and stepped one frame
 * first, and just then are the camera, the ambient light and the canvases changed, so the level's
 * first frame has already run and cannot overwrite them.
 */
#include "tests/support/fixed_views.h"

#include "engine/render.h"
#include "engine/ui.h"

namespace velmora::testing {

const std::vector<FixedView>& houseViews() {
    // The colour the kitchen doorway's scare leaves the ambient light at.
    constexpr Color kAfterTheScare{0.74f, 0.87f, 1, 1};
    static const std::vector<FixedView> views = {
        {"start", "Scen", std::nullopt, 0, 0, std::nullopt},
        {"kitchen-after-scare", "Scen", Vec3{138, -1.9f, 78}, 300, 5, kAfterTheScare},
        {"cellar", "Scen", Vec3{128.5f, -5.9f, 78}, 315, 5, std::nullopt},
        {"mother", "Scen", Vec3{140.5f, -1.9f, 64}, 90, 5, std::nullopt},
        {"corridor", "Scen", Vec3{111.5f, -1.9f, 74}, 90, 0, std::nullopt},
        {"attic", "Vind", std::nullopt, 0, 0, std::nullopt},
    };
    return views;
}

void showFixedView(TestEngine& engine, const FixedView& view, bool withInterface) {
    engine.loadScene(view.scene);
    engine.step();
    Transform& eye = engine.object("@Player/Head/Main Camera").transform();
    // Position and angles go together: a view without an eye, such as "attic", keeps the loaded
    // camera and its yaw and pitch are ignored.
    if (view.eye) {
        eye.setPosition(*view.eye);
        eye.setRotation(euler({view.pitch, view.yaw, 0}));
    }
    if (view.ambient) engine.engine().render().setAmbientLight(*view.ambient);
    if (withInterface) return;
    for (Canvas* canvas : engine.scene().findObjectsOfType<Canvas>()) {
        canvas->gameObject().setActive(false);
    }
}

}  // namespace velmora::testing
