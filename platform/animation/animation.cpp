/*
 * Plays keyed clips on an object and the objects below it. Each clip gets an AnimationState, and
 * play(), crossFade(), stop() and their relatives change those states or the queue without posing
 * anything. advance() does the timed work: it fades weights, moves times and notes the events
 * passed, blends the enabled clips into one pose, halts clips that ended, starts a queued one and
 * calls the event methods. The blend gathers weighted track samples per object and property before
 * it writes to a transform.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/backend_access.h"

namespace velmora {

// --- AnimationTrack ----------------------------------------------------------------------

namespace {

// Keys store x, y, z, w, while the quaternion's constructor takes w first.
Quat quaternion(Vec4 v) {
    return {v.w, v.x, v.y, v.z};
}

// The cubic Hermite curve through two keys `span` seconds apart, at `t` from 0 to 1.
Vec4 hermite(const AnimationKey& a, const AnimationKey& b, float span, float t) {
    // Tangents are per second, so they are multiplied by the span to suit a t from 0 to 1.
    // Halfway, at t = 0.5, both values weigh 0.5 and the tangents 0.125 and -0.125 of the span.
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace

// Needs keys sorted by time. Outside their range the nearest end value holds, and a track without
// keys gives zeros.
Vec4 AnimationTrack::sample(float time) const {
    if (keys.empty()) return {0, 0, 0, 0};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. The two returns above ensure it is neither the
    // first key nor the end, so both neighbours exist: with keys at 0, 1 and 2, time 1 gives the
    // pair 1 and 2 with t = 0.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    const bool orientation = property == Property::LocalOrientation;
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::CubicSpline: {
            const Vec4 v = hermite(a, b, span, t);
            // The curve does not keep a quaternion at unit length, so it is normalised, except at
            // length zero, where that would divide by zero.
            return orientation && glm::length(v) > 0 ? glm::normalize(v) : v;
        }
        case Interpolation::Linear:
            break;
    }
    if (!orientation) return a.value + (b.value - a.value) * t;
    const Quat q = glm::slerp(quaternion(a.value), quaternion(b.value), t);
    return {q.x, q.y, q.z, q.w};
}

// --- Animation: the calls game code makes ------------------------------------------------

void Animation::fields(Fields& f) {
    f("clip", clip);
    f("clips", clips);
    f("playAutomatically", playAutomatically);
}

// Enrolment happens once in the component's life, but automatic play runs again at each enabling.
void Animation::onEnable() {
    ensureStates();
    if (!enrolled_) {
        animation().enroll(*this, backendKey());
        enrolled_ = true;
    }
    if (playAutomatically) play();
}

void Animation::ensureStates() {
    if (statesBuilt_) return;
    // Set before the clips are added, because addClip() calls findState(), which comes back here
    // and would otherwise recurse without end.
    statesBuilt_ = true;
    if (clip) addClip(clip.shared(), clip->name.empty() ? clip.name() : clip->name);
    // The default clip may be listed here again; addClip() then replaces the state of that name,
    // so there are never two.
    for (const Asset<AnimationClip>& c : clips) {
        if (c) addClip(c.shared(), c->name.empty() ? c.name() : c->name);
    }
}

void Animation::addClip(std::shared_ptr<const AnimationClip> added, std::string name) {
    if (!added) return;
    if (name.empty()) name = added->name;
    AnimationState fresh;
    fresh.name = name;
    // Read before the pointer is moved away on the next line.
    fresh.wrapMode = added->wrapMode;
    fresh.clip = std::move(added);
    // Replacing drops the old state's time, weight and fade, so a clip that was playing under this
    // name stops.
    if (AnimationState* existing = findState(name)) {
        *existing = std::move(fresh);
    } else {
        states_.push_back(std::move(fresh));
    }
}

AnimationState* Animation::findState(const std::string& name) {
    ensureStates();
    auto found = std::find_if(states_.begin(), states_.end(),
                              [&](const AnimationState& s) { return s.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

// Being const, this one cannot build the states: before they are built it finds nothing.
const AnimationState* Animation::findState(const std::string& name) const {
    auto found = std::find_if(states_.begin(), states_.end(),
                              [&](const AnimationState& s) { return s.name == name; });
    return found == states_.end() ? nullptr : &*found;
}

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = findState(name)) return *s;
    throw MissingReference("no clip '" + name + "' on the Animation of " + transform().path());
}

bool Animation::play() {
    ensureStates();
    if (!clip) return false;
    return play(clip->name.empty() ? clip.name() : clip->name);
}

void Animation::start(AnimationState& state, float weight) {
    // A clip that is already running keeps its time, so playing it again does not restart it. The
    // fresh mark lets an event at time 0 fire on the first step.
    if (!state.enabled) {
        state.time = 0;
        state.fresh = true;
    }
    state.enabled = true;
    state.weight = weight;
    // Cancels a fade in progress; without this, a clip played again while fading out would still
    // be halted at the end of the fade.
    state.fadeRate = 0;
    state.stopWhenFadedOut = false;
}

void Animation::halt(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state.fadeRate = 0;
    state.stopWhenFadedOut = false;
    // Left set, this would halt the clip after the first step of its next run.
    state.endsThisFrame = false;
}

bool Animation::play(const std::string& name) {
    AnimationState* target = findState(name);
    if (!target) {
        // play(), crossFade() and playQueued() use the same key, so a missing clip is reported
        // once, whichever asks first.
        reportOnce("play " + name, "no clip '" + name + "' to play");
        return false;
    }
    for (AnimationState& other : states_) {
        // Clips on other layers play on and are blended with this one.
        if (&other != target && other.layer == target->layer) halt(other);
    }
    start(*target, 1);
    return true;
}

void Animation::crossFade(const std::string& name, float fadeLength) {
    AnimationState* target = findState(name);
    if (!target) {
        reportOnce("play " + name, "no clip '" + name + "' to cross-fade to");
        return;
    }
    // A length of zero would divide by zero below, so the change is made at once.
    if (fadeLength <= 0) {
        play(name);
        return;
    }
    // Weight per second: a fade of 0.5 seconds gives a rate of 2, so after 0.25 seconds the weight
    // has moved by 0.5.
    const float rate = 1.0f / fadeLength;
    for (AnimationState& other : states_) {
        if (&other == target || other.layer != target->layer || !other.enabled) continue;
        other.fadeTarget = 0;
        other.fadeRate = rate;
        other.stopWhenFadedOut = true;
    }
    // A target already playing, perhaps itself fading out, goes on from its present weight instead
    // of jumping to 0.
    const float weight = target->enabled ? target->weight : 0.0f;
    start(*target, weight);
    // Must follow start(), which clears the fade rate.
    target->fadeTarget = 1;
    target->fadeRate = rate;
}

void Animation::playQueued(const std::string& name) {
    if (!findState(name)) {
        reportOnce("play " + name, "no clip '" + name + "' to queue");
        return;
    }
    queue_.push_back(name);
    // Any enabled clip on any layer holds the queue back, so a looping clip blocks it until
    // stopped.
    if (!isPlaying()) startQueued();
}

void Animation::stop() {
    for (AnimationState& s : states_) halt(s);
    // Otherwise the next advance() would start a queued clip right after the stop. Stopping by
    // name leaves the queue alone.
    queue_.clear();
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = findState(name)) halt(*s);
}

// Resets the time without starting or stopping anything; events at time 0 will fire again.
void Animation::rewind() {
    for (AnimationState& s : states_) {
        s.time = 0;
        s.fresh = true;
    }
}

void Animation::rewind(const std::string& name) {
    if (AnimationState* s = findState(name)) {
        s->time = 0;
        s->fresh = true;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.enabled; });
}

bool Animation::isPlaying(const std::string& name) const {
    const AnimationState* s = findState(name);
    return s && s->enabled;
}

std::string Animation::playingClip() const {
    const AnimationState* strongest = nullptr;
    for (const AnimationState& s : states_) {
        if (!s.enabled) continue;
        // The fade target is compared first, so during a cross-fade the incoming clip wins from
        // the start: target 1 at weight 0.1 beats target 0 at weight 0.9. On a tie the earlier
        // state stays.
        if (!strongest || std::pair(s.fadeTarget, s.weight) >
                              std::pair(strongest->fadeTarget, strongest->weight)) {
            strongest = &s;
        }
    }
    return strongest ? strongest->name : "";
}

// --- Animation: time, events and poses ---------------------------------------------------

void Animation::advance(float dt) {
    std::vector<FiredEvent> fired;
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        fadeState(s, dt);
        // Asked again because fadeState() may just have halted it.
        if (s.enabled) advanceState(s, dt, fired);
    }
    // Must come before the halts below: a clip that ends in this step still shows its last pose,
    // and halting resets its time and weight.
    applyPose();
    for (AnimationState& s : states_) {
        if (s.endsThisFrame) halt(s);
    }
    startQueued();
    // Last, because the methods they call may play, stop or add clips of this player.
    for (const FiredEvent& f : fired) fire(f);
}

void Animation::fadeState(AnimationState& s, float dt) {
    if (s.fadeRate <= 0) return;
    const float step = s.fadeRate * dt;
    // min and max stop the weight exactly on the target, which is why the plain comparison below
    // can be relied on.
    s.weight = s.fadeTarget > s.weight ? std::min(s.fadeTarget, s.weight + step)
                                       : std::max(s.fadeTarget, s.weight - step);
    if (s.weight != s.fadeTarget) return;
    s.fadeRate = 0;
    if (s.stopWhenFadedOut && s.weight <= 0) halt(s);
}

void Animation::advanceState(AnimationState& s, float dt, std::vector<FiredEvent>& fired) {
    const float length = s.length();
    const float from = s.time;
    // Reading the mark also clears it, so the starting time itself counts for one step and is not
    // fired twice.
    const bool includeFrom = std::exchange(s.fresh, false);
    float to = from + dt * s.speed;
    // A clip with no length, or one standing still or running backwards, moves its time without
    // firing events and never ends by itself; its time stops at 0.
    if (length <= 0 || s.speed <= 0) {
        s.time = std::max(0.0f, to);
        return;
    }
    switch (s.wrapMode) {
        case WrapMode::Once:
            // Float sums of frame times fall a hair short of round figures.
            if (to >= length - 1e-5f * std::max(1.0f, length)) {
                // Landing exactly on the end lets an event placed there fire and the last key
                // show.
                to = length;
                s.endsThisFrame = true;
            }
            collectEvents(s, from, to, includeFrom, fired);
            s.time = to;
            break;
        case WrapMode::ClampForever:
            // The time runs on past the end, where no further events are collected; applyPose()
            // clamps it to the last pose.
            if (from < length) collectEvents(s, from, std::min(to, length), includeFrom, fired);
            s.time = to;
            break;
        case WrapMode::Loop: {
            float start = from;
            bool inclusive = includeFrom;
            // A long frame on a short clip runs a few passes, never an unbounded number.
            for (int pass = 0; to >= length && pass < 4; ++pass) {
                // With a length of 1, a step from 0.9 to 1.2 first collects events after 0.9 up to
                // 1, then from 0 up to 0.2. Each new pass includes 0, so an event there fires on
                // every round collected.
                collectEvents(s, start, length, inclusive, fired);
                to -= length;
                start = 0;
                inclusive = true;
            }
            // Drops whole rounds left after four passes, along with their events: a length of 0.1
            // and a step from 0 to 1.05 leave 0.65 here, which becomes 0.05.
            to = std::fmod(to, length);
            collectEvents(s, start, to, inclusive, fired);
            s.time = to;
            break;
        }
    }
}

void Animation::collectEvents(const AnimationState& s, float from, float to, bool includeFrom,
                              std::vector<FiredEvent>& fired) const {
    for (const AnimationEvent& e : s.clip->events) {
        // The start is normally left out and the end included, so an event falling exactly on a
        // step's boundary fires in one step and not in both.
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to) fired.push_back({s.name, e});
    }
}

void Animation::startQueued() {
    if (queue_.empty() || isPlaying()) return;
    // Copied, since the erase below destroys the queue's own string.
    const std::string next = queue_.front();
    queue_.erase(queue_.begin());
    play(next);
}

namespace {
// The running blend of one property on one object, summed over the clips that animate it.
struct Contribution {
    Transform* target;
    AnimationTrack::Property property;
    Vec3 sum{0, 0, 0};
    // All zeros and not the identity, because rotations are added into it.
    Quat rotation{0, 0, 0, 0};
    float weight = 0;
    float strongest = -1;  // the active flag comes from the heaviest clip
    bool active = false;
};

// The reference returned is good until the next new entry, so add() uses it at once.
Contribution& contributionFor(std::vector<Contribution>& all, Transform* target,
                              AnimationTrack::Property property) {
    // Euler and quaternion tracks on one object blend into one rotation.
    if (property == AnimationTrack::Property::LocalOrientation)
        property = AnimationTrack::Property::LocalRotation;
    for (Contribution& c : all) {
        if (c.target == target && c.property == property) return c;
    }
    return all.emplace_back(Contribution{target, property});
}

void add(Contribution& c, const AnimationTrack& track, float time, float weight) {
    const Vec4 value = track.sample(time);
    c.weight += weight;
    switch (track.property) {
        case AnimationTrack::Property::LocalRotation:
        case AnimationTrack::Property::LocalOrientation: {
            Quat q = track.property == AnimationTrack::Property::LocalRotation ? euler(Vec3(value))
                                                                               : quaternion(value);
            // Blend along the shorter way round.
            if (glm::dot(q, c.rotation) < 0) q = -q;
            c.rotation += q * weight;
            break;
        }
        case AnimationTrack::Property::Active:
            // An on/off value cannot be blended: the heaviest clip decides, and the first one on a
            // tie.
            if (weight > c.strongest) c.strongest = weight, c.active = value.x > 0.5f;
            break;
        default:
            c.sum += Vec3(value) * weight;
    }
}

// Below full weight the rest of the pose is what the object had.
void apply(const Contribution& c) {
    Transform& t = *c.target;
    const float total = c.weight;
    // A total weight of 0.25 keeps 0.75 of the object's own value. A total of 2 keeps none and
    // scales the sum by 0.5, so two clips at full weight average out.
    const float keep = total < 1 ? 1 - total : 0;
    const float scale = total > 1 ? 1 / total : 1;
    switch (c.property) {
        case AnimationTrack::Property::LocalPosition:
            t.setLocalPosition(c.sum * scale + t.localPosition() * keep);
            break;
        case AnimationTrack::Property::LocalScale:
            t.setLocalScale(c.sum * scale + t.localScale() * keep);
            break;
        case AnimationTrack::Property::LocalRotation:
        case AnimationTrack::Property::LocalOrientation: {
            Quat current = t.localRotation();
            if (glm::dot(current, c.rotation) < 0) current = -current;
            // The sum is not scaled as positions are, because normalising below removes any excess
            // weight.
            const Quat blended = c.rotation + current * keep;
            // Opposed rotations can sum to almost nothing, which has no direction; the object then
            // keeps its rotation.
            if (glm::length(blended) > 1e-6f) t.setLocalRotation(glm::normalize(blended));
            break;
        }
        case AnimationTrack::Property::Active:
            t.gameObject().setActive(c.active);
            break;
    }
}
}  // namespace

void Animation::applyPose() {
    std::vector<Contribution> contributions;
    // Room for every track at once: growing one at a time was a good part of the cost.
    size_t tracks = 0;
    for (const AnimationState& s : states_) tracks += s.enabled ? s.clip->tracks.size() : 0;
    contributions.reserve(tracks);
    for (AnimationState& s : states_) {
        if (!s.enabled || s.weight <= 0) continue;
        resolveTargets(s);
        // A clamped clip's time may lie past its end.
        const float time = std::clamp(s.time, 0.0f, s.length());
        for (size_t i = 0; i < s.clip->tracks.size(); ++i) {
            // targets runs parallel to the clip's tracks; an empty entry marks a track whose
            // object was not found.
            Transform* target = s.targets[i].get();
            if (!target) continue;
            const AnimationTrack& track = s.clip->tracks[i];
            add(contributionFor(contributions, target, track.property), track, time, s.weight);
        }
    }
    // Written after all clips are gathered, so each transform is set once per property from the
    // complete blend.
    for (const Contribution& c : contributions) apply(c);
}

// The paths are looked up on first use and then remembered, so an object added or renamed under
// this one later is not noticed by this state.
void Animation::resolveTargets(AnimationState& s) {
    if (s.targetsResolved) return;
    s.targetsResolved = true;
    s.targets.clear();
    for (const AnimationTrack& track : s.clip->tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
        if (!target) {
            reportOnce(s.name + " path " + track.path, "clip '" + s.name + "' animates '" +
                                                           track.path +
                                                           "', which is not below this object");
        }
        // Added even when null, to keep the indices in step with the tracks.
        s.targets.emplace_back(target);
    }
}

namespace {
// Finds every method of one name on a component, as an event calls them all.
class EventReceiver : public Methods {
  public:
    // Holds a view and no copy, so the name must outlive the receiver.
    explicit EventReceiver(std::string_view wanted) : wanted_(wanted) {}
    void method(std::string_view name, std::function<void()> call) override {
        // The first method of this name wins, whichever form it has; later ones are ignored.
        if (name == wanted_ && !plain && !withArgument) plain = std::move(call);
    }
    void method(std::string_view name, std::function<void(float)> call) override {
        if (name == wanted_ && !plain && !withArgument) withArgument = std::move(call);
    }
    std::function<void()> plain;
    std::function<void(float)> withArgument;

  private:
    std::string_view wanted_;
};
}  // namespace

// Calls the method on each component of this object that has it, not on the first one alone. The
// event's argument reaches the float form; the plain form goes without it.
void Animation::fire(const FiredEvent& f) {
    GameObject& object = gameObject();
    bool found = false;
    // Indexing, not iterating: a called method may add a component.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        // A new receiver per component, since a match found on one would block the next.
        EventReceiver receiver(f.event.function);
        c.methods(receiver);
        if (!receiver.plain && !receiver.withArgument) continue;
        found = true;
        engine().dispatch(c, f.event.function, [&] {
            if (receiver.plain) {
                receiver.plain();
            } else {
                receiver.withArgument(f.event.argument);
            }
        });
    }
    if (!found) {
        reportOnce(
            f.clip + " event " + f.event.function,
            "clip '" + f.clip + "' calls '" + f.event.function + "', which no component here has");
    }
}

void Animation::reportOnce(const std::string& key, const std::string& message) {
    // The insert succeeds the first time a key is seen, so a fault that recurs in each frame does
    // not flood the log.
    if (reported_.insert(key).second)
        log().warning("Animation of ", transform().path(), ": ", message);
}

}  // namespace velmora
