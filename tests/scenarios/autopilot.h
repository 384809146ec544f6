#pragma once
// A player for whole-game tests of "Scen" who uses only the game's own input: the W key
// walks, drags on the look pad turn the body and tilt the head, taps open doors and take
// items. It finds its way with the walkable mesh and opens the doors it meets. Every
// event it sends is written down as an input script, so the same game can be played
// again with `velmora --input`.

#include <sstream>
#include <string>

#include "engine/navigation.h"
#include "engine/scene.h"
#include "tests/support/test_engine.h"

namespace velmora::testing {

// The length of the walk from one point to another on the walkable mesh; a very long way
// when there is none.
float walkingDistance(const Navigation& navigation, Vec3 from, Vec3 to);

class Autopilot {
  public:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit Autopilot(TestEngine& t);

    // Walks to `item` and taps it from within `reach` until it is gone or switched off;
    // false when it could not be reached or did not go.
    bool take(const Ref<GameObject>& item, float reach);
    // Walks to `spot` (on the floor) and taps `target` from there once.
    bool tapFrom(Vec3 spot, Vec3 target);
    // Lets the game run with nothing pressed.
    void idle(float seconds);

    std::string script() const { return script_.str(); }
    // For failure messages: when and where the player is, and how he is.
    std::string where() const;
    double clock() const { return clock_; }

  private:
    enum class Leg { Reached, Blocked, Stuck, Replan };
    enum class Way { Clear, Locked, AroundLeaf };

    bool walkTo(Vec3 goal, float within);
    Leg followPath(Vec3 goal, float within);
    Way clearWay(Vec3 towards);
    bool walkAround(const GameObject& openLeaf);
    const GameObject* openLeafNearby() const;
    void stepTowards(Vec3 point);
    bool aimAt(Vec3 point, float seconds);
    bool tapOnce(Vec3 point);

    void frame();
    void walk(bool on);
    void look(Vec3 point);
    void tap(Vec2 screen);
    void send(const std::string& event);

    Vec3 feet() const;
    Vec3 eye() const;
    Vec3 forward() const;
    Vec2 onScreen(Vec3 point) const;
    bool playerDead() const;

    TestEngine& t_;
    std::ostringstream script_;
    double clock_ = 0;
    bool walking_ = false;
    bool padHeld_ = false;
    Vec2 pad_{0, 0};
};

}  // namespace velmora::testing
