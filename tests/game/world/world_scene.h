#pragma once
// A small house for the world tests: a camera looking along +z from (0, 1.5, 0), the
// player and the monster the world's components talk to, the counters and signs, and
// the tap handlers. Tests add what they tap in front of the camera.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

inline const std::string kWorldBase = R"(
objects:
  - name: Main Camera
    tag: MainCamera
    position: [0, 1.5, 0]
    components: [Camera: {}]
  - name: Player
    tag: Player
    components:
      - PlayerHealth: {enabled: false}
  - name: Mom
    components:
      - AIfollow: {enabled: false}
  - name: Counters
    components:
      - CountKey: {keyText: "@Counters/KeyText"}
      - countBookPages: {pagesText: "@Counters/PagesText", NowHeadToExitDoorSkylt: "@Signs/HeadToExit"}
    children:
      - name: KeyText
        components: [Text: {}]
      - name: PagesText
        components: [Text: {}]
  - name: Signs
    children:
      - {name: KeyUsed, active: false, components: [TextInactivate: {}]}
      - {name: DoorLocked, active: false, components: [TextInactivate: {}]}
      - {name: HealthFull, active: false, components: [TextInactivate: {}]}
      - {name: HeadToExit, active: false, components: [TextInactivate: {}]}
      - {name: NotExitYet, active: false, components: [TextInactivate: {}]}
  - name: Taps
    components:
      - OpenDoor:
          player: "@Player"
          Doorljud: door_open
          DoorClosedljud: door_close
          gardeDoorljud: wardrobe_open
          DoorLockedljud: door_locked
          DoorUnLockedljud: door_unlock
          drawerljud: drawer_open
          keyCounterHolder: "@Counters"
          oneKeyUsedSkylt: "@Signs/KeyUsed"
          doorLockedSkylt: "@Signs/DoorLocked"
      - PickUpObject:
          fillHealthPlayer: "@Player"
          pickupMedi: pickup_potion
          pickupKey: pickup_key
          pickupBookPage: pickup_page
          scriptHolderKey: "@Counters"
          scriptHolderBookPages: "@Counters"
          HealthFullSkylt: "@Signs/HealthFull"
)";

class WorldTest : public ::testing::Test {
  protected:
    // The base house and then `extra` objects (a list, indented as under "objects:").
    void build(const std::string& extra) { engine.load(kWorldBase + extra); }

    // A screen point by fractions of the screen's width and height.
    Vec2 screenAt(float across, float up) {
        App& app = engine.engine().app();
        return {app.screenWidth() * across, app.screenHeight() * up};
    }
    // A finger down for one frame, then lifted; in the middle of the screen unless told.
    void tap(std::optional<Vec2> at = std::nullopt) {
        engine.tap(at.value_or(engine.screenMiddle()));
    }
    // Sounds played at a point this frame or earlier and still sounding, by clip name.
    int soundsPlaying(const std::string& clip) {
        int count = 0;
        for (AudioSource* s : engine.scene().findObjectsOfType<AudioSource>()) {
            if (s->temporary && s->clip && s->clip.name() == clip && s->isPlaying()) ++count;
        }
        return count;
    }

    // A body that sets off trigger volumes, tagged as the test needs, parked far away.
    static std::string body(const std::string& name, const std::string& tag) {
        return "  - name: " + name + "\n    tag: " + tag + "\n    position: [50, 50, 50]\n" +
               "    components: [Rigidbody: {isKinematic: true, useGravity: false}, " +
               "SphereCollider: {radius: 0.3}]\n";
    }
    // Puts a body somewhere and lets the physics notice.
    void moveTo(const std::string& path, Vec3 position) {
        engine.object(path).transform().setPosition(position);
        engine.step(3);
    }

    TestEngine engine;
};

}  // namespace velmora::testing
