/*
 * Plays the house as a person would, with keys, drags on the look pad and taps, and records each
 * input as a timed script line. walkTo asks for a path again and again while followPath walks it
 * corner by corner, with clearWay dealing with doors and stepTowards turning and walking. These
 * steer through walk, look and tap, which hand their events to send; frame then lets the game take
 * them and moves the clock on. The clock must advance only with the game, or the recorded times
 * would no longer fit the run.
 */
#include "tests/scenarios/autopilot.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/navigation.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/player/PlayerHealth.h"

namespace velmora::testing {
namespace {

// How far one pixel of drag on the look pad turns the view at the default sensitivity:
// 480 pixels make a quarter turn, and the head tilts at half that rate.
constexpr float kYawDegreesPerPixel = 90.0f / 480.0f;
// One pixel is 0.1875 degrees of turn and 0.09375 degrees of tilt.
constexpr float kPitchDegreesPerPixel = kYawDegreesPerPixel / 2;
// Half of the error each frame: the view settles without overshooting.
constexpr float kLookGain = 0.5f;
// At this limit a frame turns the view by 7.5 degrees at most.
constexpr float kMostPixelsPerFrame = 40;
// Where the look finger goes down, and the part of the pad it may wander in.
constexpr Vec2 kPadCentre{900, 360};
constexpr Vec2 kPadLow{620, 40};
constexpr Vec2 kPadHigh{1240, 680};
// Turned further from the way than this, the walker stops and turns first.
constexpr float kWalkWhileTurningDegrees = 25;
constexpr float kCornerReached = 0.35f;
constexpr float kDoorLookAhead = 2.0f;
constexpr float kOpenLeafNear = 1.2f;
constexpr float kPastTheLeaf = 0.7f;
constexpr float kBesideTheLeaf = 0.45f;
constexpr float kCaughtOnLeaf = 2.5f;
constexpr std::uint32_t kTapLayer = layers::bit(9);
constexpr float kStuckSeconds = 2.5f;
constexpr float kStuckDistance = 0.4f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The angle is signed: positive towards `right`, negative away from it, and 90 when `to` points
// along `right`. The length of `to` cancels out, so callers need not normalise it.
float degreesBetween(Vec3 from, Vec3 to, Vec3 right) {
    return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, from)));
}

// An error of 10 degrees in yaw is 53.3 pixels, halved and rounded to 27; one of 30 degrees would
// be 80 and is cut to 40. An error smaller than one pixel's worth gives 0, which lets the view
// come to rest.
int pixels(float degrees, float degreesPerPixel) {
    const float wanted = degrees / degreesPerPixel * kLookGain;
    return static_cast<int>(
        std::lround(std::clamp(wanted, -kMostPixelsPerFrame, kMostPixelsPerFrame)));
}

bool inside(Vec2 p, Vec2 low, Vec2 high) {
    return p.x >= low.x && p.y >= low.y && p.x <= high.x && p.y <= high.y;
}

float lengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace

// Without a path the result is 1e9, so an unreachable place compares as farther than any real one.
float walkingDistance(const Navigation& navigation, Vec3 from, Vec3 to) {
    const std::vector<Vec3> corners = navigation.findPath(from, to);
    return corners.empty() ? 1e9f : glm::distance(from, corners.front()) + lengthOf(corners);
}

Autopilot::Autopilot(TestEngine& t) : t_(t) {
    // The default of six digits would write 100.01667 as 100.017 and shift late events in the
    // script.
    script_ << std::setprecision(10);
}

// Tries from ever closer, at 1, 0.6 and 0.3 units, as furniture may hide the item from one spot
// and not from another. Success is judged by the item being destroyed or inactive, never by the
// tap having been sent.
bool Autopilot::take(const Ref<GameObject>& item, float reach) {
    auto isGone = [&] { return !item || !item->activeInHierarchy(); };
    for (float within : {1.0f, 0.6f, 0.3f}) {
        if (isGone() || playerDead()) break;
        const Vec3 at = item->transform().position();
        const Vec3 floor = t_.engine().navigation().nearestPoint(at, 3.0f).value_or(at);
        if (!walkTo(floor, within)) continue;
        // The eye must be 0.2 nearer than the reach: with a reach of 3 no tap is made from beyond
        // 2.8.
        if (glm::distance(eye(), at) > reach - 0.2f) continue;
        if (aimAt(at, 3.0f)) tapOnce(at);
        idle(0.1f);
    }
    return isGone();
}

// True means only that the tap was sent, not that it had an effect.
bool Autopilot::tapFrom(Vec3 spot, Vec3 target) {
    if (!walkTo(spot, 0.3f) || !aimAt(target, 3.0f)) return false;
    tapOnce(target);
    return true;
}

void Autopilot::idle(float seconds) {
    walk(false);
    for (float passed = 0; passed < seconds; passed += kDt) frame();
}

bool Autopilot::walkTo(Vec3 goal, float within) {
    for (int attempt = 0; attempt < 8 && !playerDead(); ++attempt) {
        switch (followPath(goal, within)) {
            case Leg::Reached:
                walk(false);
                return true;
            case Leg::Blocked:
                walk(false);
                return false;
            case Leg::Replan:
                break;

            case Leg::Stuck:
                // This break leaves the switch, so the next attempt plans a new path from beside
                // the leaf. If there is no leaf, or the walker already stands past it, he backs
                // off instead.
                if (const GameObject* leaf = openLeafNearby(); leaf && walkAround(*leaf)) break;
                // Back off a little and find the way again from there.
                walk(false);
                send("keydown s");
                idle(0.5f);
                send("keyup s");
                break;
        }
    }
    walk(false);
    return false;
}

Autopilot::Leg Autopilot::followPath(Vec3 goal, float within) {
    const std::vector<Vec3> corners = t_.engine().navigation().findPath(feet(), goal);
    if (corners.empty()) return Leg::Stuck;
    Vec3 lastSpot = feet();
    float sinceProgress = 0;
    for (const Vec3& corner : corners) {
        while (glm::length(flat(corner - feet())) > kCornerReached) {
            // The goal is tested before the corner, so the walk ends as soon as he is near enough,
            // even in the middle of a leg.
            if (glm::length(flat(goal - feet())) < within) return Leg::Reached;
            if (playerDead()) return Leg::Blocked;
            switch (clearWay(corner)) {
                case Way::Locked:
                    return Leg::Blocked;
                case Way::AroundLeaf:
                    return Leg::Replan;
                case Way::Clear:
                    break;
            }
            stepTowards(corner);
            sinceProgress += kDt;
            // Every 2.5 seconds of walking he must have come at least 0.4 from the last mark. Time
            // spent opening a door is not counted, because only stepTowards is followed by the
            // addition.
            if (sinceProgress > kStuckSeconds) {
                if (glm::distance(feet(), lastSpot) < kStuckDistance) return Leg::Stuck;
                lastSpot = feet();
                sinceProgress = 0;
            }
        }
    }
    // The last corner counts as reached from 0.35 away, so that much is allowed on top: with 0.3
    // asked for, 0.65 still passes.
    return glm::length(flat(goal - feet())) < within + kCornerReached ? Leg::Reached : Leg::Stuck;
}

// A closed door in the way is tapped open; a locked one that stays locked blocks the way.
// The walkable mesh knows no door leaves, so an open one standing across the way is
// walked around.
Autopilot::Way Autopilot::clearWay(Vec3 towards) {
    const Vec3 way = flat(towards - eye());
    // Normalising a vector of no length would give a useless direction for the ray.
    if (glm::length(way) < 1e-3f) return Way::Clear;
    RaycastHit hit;
    if (!t_.engine().physics().raycast(eye(), glm::normalize(way), hit, kDoorLookAhead,
                                       kTapLayer)) {
        return Way::Clear;
    }
    GameObject& leaf = hit.gameObject();
    if (leaf.tag() == "doorOpen") {
        if (hit.distance > kOpenLeafNear) return Way::Clear;
        // When he already stands past the leaf the way counts as clear; asking for a new path each
        // time would keep him on the spot.
        return walkAround(leaf) ? Way::AroundLeaf : Way::Clear;
    }
    if (leaf.tag() != "doorClosed" && leaf.tag() != "doorLocked") return Way::Clear;
    walk(false);
    if (!aimAt(hit.point, 3.0f)) return Way::Locked;
    tapOnce(hit.point);
    idle(1.3f);
    // The tag is read again after the wait. A door that the tap unlocked is no longer
    // "doorLocked", so the walk goes on and the next ray finds it as it now is.
    return leaf.tag() == "doorLocked" ? Way::Locked : Way::Clear;
}

// To a spot past the free end of the leaf (the end away from its hinge), on the side of
// the doorway's opening; false when the walker already stands there.
bool Autopilot::walkAround(const GameObject& openLeaf) {
    const Transform& leaf = openLeaf.transform();
    const Vec3 doorway = leaf.parent()->position();
    const Vec3 half = leaf.right() * (leaf.lossyScale().x / 2);
    const Vec3 a = leaf.position() + half;
    const Vec3 b = leaf.position() - half;
    // The leaf's parent stands at the doorway, so the end farther from it is the free one. This
    // works whichever way the leaf's own right axis points.
    const bool aIsFree = glm::length(flat(a - doorway)) > glm::length(flat(b - doorway));
    const Vec3 freeEnd = aIsFree ? a : b;
    const Vec3 along = glm::normalize(flat(freeEnd - (aIsFree ? b : a)));
    const Vec3 across =
        leaf.forward() * glm::sign(glm::dot(doorway - leaf.position(), leaf.forward()));
    const Vec3 past = freeEnd + along * kPastTheLeaf + flat(across) * kBesideTheLeaf;
    if (glm::length(flat(past - feet())) < 2 * kCornerReached) return false;
    // The time limit keeps him from pushing against a wall for ever. The result is true even when
    // it runs out, and the caller then plans again from wherever he got to.
    for (float passed = 0;
         passed < kStuckSeconds && glm::length(flat(past - feet())) > kCornerReached;
         passed += kDt) {
        stepTowards(past);
    }
    return true;
}

// The open leaf within reach that the walker may be caught on.
const GameObject* Autopilot::openLeafNearby() const {
    const GameObject* nearest = nullptr;
    float best = kCaughtOnLeaf;
    for (const GameObject* leaf : t_.scene().findAllWithTag("doorOpen")) {
        const float d = glm::length(flat(leaf->transform().position() - feet()));
        if (d < best) best = d, nearest = leaf;
    }
    return nearest;
}

void Autopilot::stepTowards(Vec3 point) {
    // The target is lifted to eye height, which brings the view back to level while he walks.
    const Vec3 ahead{point.x, eye().y, point.z};
    const float off = degreesBetween(flat(forward()), flat(ahead - eye()),
                                     t_.object("@Player").transform().right());
    walk(std::abs(off) < kWalkWhileTurningDegrees);
    look(ahead);
    frame();
}

// Turns until the point is in the middle of the view; false if that takes too long.
bool Autopilot::aimAt(Vec3 point, float seconds) {
    const App& app = t_.engine().app();
    const Vec2 size{static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
    for (float passed = 0; passed < seconds; passed += kDt) {
        const Vec2 screen = onScreen(point);
        const Vec2 centre = size * 0.5f;
        if (glm::length(screen - centre) < 40) return true;
        look(point);
        frame();
    }
    return false;
}

bool Autopilot::tapOnce(Vec3 point) {
    tap(onScreen(point));
    // The first frame takes the tap and the second gives its effects time to show before the
    // caller looks.
    frame();
    frame();
    return true;
}

void Autopilot::frame() {
    t_.step(1, kDt);
    clock_ += static_cast<double>(kDt);
}

void Autopilot::walk(bool on) {
    // Only a change is sent, so the key stays down over many frames and the script gets one line
    // for each press or release.
    if (on == walking_) return;
    walking_ = on;
    send(on ? "keydown w" : "keyup w");
}

// One frame of dragging on the look pad towards the point.
void Autopilot::look(Vec3 point) {
    const Transform& body = t_.object("@Player").transform();
    const Vec3 to = point - eye();
    const float yaw = degreesBetween(flat(body.forward()), flat(to), body.right());
    const float wantedPitch = glm::degrees(std::atan2(to.y, glm::length(flat(to))));
    // Rounding can push the component a hair past 1, where asin has no value.
    const float pitch = wantedPitch - glm::degrees(std::asin(std::clamp(forward().y, -1.0f, 1.0f)));
    const Vec2 step{static_cast<float>(pixels(yaw, kYawDegreesPerPixel)),
                    static_cast<float>(pixels(pitch, kPitchDegreesPerPixel))};
    if (step == Vec2{0, 0}) return;
    if (!padHeld_) {
        padHeld_ = true;
        pad_ = kPadCentre;
        send("down 1 " + std::to_string(static_cast<int>(pad_.x)) + " " +
             std::to_string(static_cast<int>(pad_.y)));
        return;
    }
    const Vec2 next = pad_ + step;
    // A finger at 1230 that should move 40 would leave the pad at 1240, so it is lifted. The next
    // call puts it down in the centre, and turning resumes with the call after that.
    if (!inside(next, kPadLow, kPadHigh)) {
        padHeld_ = false;
        send("up 1");
        return;
    }
    pad_ = next;
    send("move 1 " + std::to_string(static_cast<int>(pad_.x)) + " " +
         std::to_string(static_cast<int>(pad_.y)));
}

void Autopilot::tap(Vec2 screen) {
    send("tap " + std::to_string(std::lround(screen.x)) + " " +
         std::to_string(std::lround(screen.y)));
}

// The event reaches the game in the next frame, as a script line for that frame would.
void Autopilot::send(const std::string& event) {
    std::istringstream words(event);
    std::string kind;
    words >> kind;
    Input& input = t_.engine().input();
    if (kind == "keydown" || kind == "keyup") {
        std::string key;
        words >> key;
        kind == "keydown" ? input.keyDown(keyCodeFromName(key)) : input.keyUp(keyCodeFromName(key));
    } else if (kind == "tap") {
        float x = 0, y = 0;
        words >> x >> y;
        input.pointerDown(0, {x, y});
        input.pointerUp(0, {x, y});
    } else {
        int finger = 0;
        float x = 0, y = 0;
        words >> finger >> x >> y;
        if (kind == "down") input.pointerDown(finger, {x, y});
        if (kind == "move") input.pointerMove(finger, {x, y});
        // The "up" event carries no position, so the finger is lifted where it last was.
        if (kind == "up") input.pointerUp(finger, pad_);
    }
    // The time written is that of the coming frame, since the clock moves on only after the step
    // that takes the event.
    script_ << clock_ + static_cast<double>(kDt) << " " << event << "\n";
}

Vec3 Autopilot::feet() const {
    const Vec3 centre = t_.object("@Player").transform().position();
    return centre - Vec3{0, 0.9f, 0};
}

Vec3 Autopilot::eye() const {
    return t_.object("@Player/Head/Main Camera").transform().position();
}

Vec3 Autopilot::forward() const {
    return t_.object("@Player/Head/Main Camera").transform().forward();
}

Vec2 Autopilot::onScreen(Vec3 point) const {
    const Vec3 screen = t_.get<Camera>("@Player/Head/Main Camera").worldToScreenPoint(point);
    return {screen.x, screen.y};
}

std::string Autopilot::where() const {
    const Vec3 at = feet();
    const auto& health = t_.get<game::PlayerHealth>("@Player");
    std::ostringstream text;
    text << "at " << clock_ << " s the player stands at (" << at.x << ", " << at.y << ", " << at.z
         << ") with health " << health.health << (health.playerIsDead ? ", dead" : "");
    return text.str();
}

bool Autopilot::playerDead() const {
    return t_.get<game::PlayerHealth>("@Player").playerIsDead;
}

}  // namespace velmora::testing
