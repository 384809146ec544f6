/*
 * Clicks the map's open and close buttons and checks which of the four objects are active
 * afterwards and what the time scale is. Each test loads the small scene afresh in SetUp and steps
 * once before its first click. A click invokes onClick directly, so no touch position or layout
 * plays a part.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {
namespace {

class Map : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.load(R"(
objects:
  - name: Ui
    children:
      - name: MapPicture
        active: false
      - name: Options
      - name: MapButton
        components:
          - Button: {}
          - MapButton: {Map: "@Ui/MapPicture", closeMapButton: "@Ui/CloseMap", optionButton: "@Ui/Options", mapButton: "@Ui/MapButton", btn1: "@Ui/MapButton"}
      - name: CloseMap
        active: false
        components:
          - Button: {}
          - CloseMapButton: {Map: "@Ui/MapPicture", closeMapButton: "@Ui/CloseMap", optionButton: "@Ui/Options", mapButton: "@Ui/MapButton", btn1: "@Ui/CloseMap"}
)");
        engine.step();
    }
    bool shown(const std::string& path) { return engine.object(path).activeSelf(); }
    void click(const std::string& path) { engine.get<Button>(path).onClick().invoke(); }
    TestEngine engine;
};

TEST_F(Map, TheMapButtonShowsTheMapAndHoldsTheGameTheCloseButtonLetsItGoOn) {
    click("@Ui/MapButton");
    EXPECT_TRUE(shown("@Ui/MapPicture"));
    EXPECT_TRUE(shown("@Ui/CloseMap"));
    EXPECT_FALSE(shown("@Ui/Options"));
    EXPECT_FALSE(shown("@Ui/MapButton"));
    EXPECT_FLOAT_EQ(engine.engine().time().timeScale(), 0);

    engine.step();  // the close button starts listening when it first shows
    click("@Ui/CloseMap");
    EXPECT_FALSE(shown("@Ui/MapPicture"));
    EXPECT_FALSE(shown("@Ui/CloseMap"));
    EXPECT_TRUE(shown("@Ui/Options"));
    EXPECT_TRUE(shown("@Ui/MapButton"));
    EXPECT_FLOAT_EQ(engine.engine().time().timeScale(), 1);
}

TEST_F(Map, ClosingRestoresNormalSpeedEvenWithoutAPause) {
    // The close button is shown by hand, so the map button never set the time scale to 0. Starting
    // from 0.5 tells a close that sets the speed to 1 from one that leaves it alone or puts back
    // the earlier value.
    engine.object("@Ui/CloseMap").setActive(true);
    engine.engine().time().setTimeScale(0.5f);
    engine.step();
    click("@Ui/CloseMap");
    EXPECT_FLOAT_EQ(engine.engine().time().timeScale(), 1);
}

}  // namespace
}  // namespace velmora::testing
