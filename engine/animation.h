#pragma once
// Animation clips and the players that play them. A clip is an asset file of keyframed
// tracks on the animated object or its children and of events that call a bound method;
// an Animation component holds one state per clip and blends the playing ones by weight.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

enum class WrapMode { Once, Loop, ClampForever };

struct AnimationKey {
    float time = 0;
    // Euler degrees, a position or a scale in xyz; a quaternion (x, y, z, w) on an
    // orientation track; the active flag is x > 0.5.
    Vec4 value{0, 0, 0, 0};
    // Cubic spline keys only: the slopes arriving at and leaving the key, per second.
    Vec4 inTangent{0, 0, 0, 0};
    Vec4 outTangent{0, 0, 0, 0};
};

struct AnimationTrack {
    // LocalRotation keys are Euler degrees (our own clip files); LocalOrientation keys
    // are quaternions (clips read from models).
    enum class Property { LocalPosition, LocalRotation, LocalScale, Active, LocalOrientation };
    enum class Interpolation { Linear, Step, CubicSpline };
    std::string path;  // "" for the animated object, else "Child/Grandchild"
    Property property = Property::LocalPosition;
    std::vector<AnimationKey> keys;  // sorted by time
    Interpolation interpolation = Interpolation::Linear;

    // Between keys as the interpolation says, held before the first and after the
    // last. Euler rotations go per axis, so that a key at 360 means a whole turn;
    // orientations take the shorter way round and come out of unit length.
    Vec4 sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    float argument = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

// One clip on one player: where it is, how fast it goes and how much it counts.
struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    std::string name;
    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Once;
    int layer = 0;
    bool enabled = false;

    float length() const { return clip->length; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }

    // --- player side ---
    float fadeTarget = 1;
    float fadeRate = 0;  // weight per second toward fadeTarget; 0: no fade
    bool stopWhenFadedOut = false;
    bool fresh = false;  // an event at the current time still fires
    bool endsThisFrame = false;
    std::vector<Ref<Transform>> targets;  // per track; resolved on first use
    bool targetsResolved = false;
};

class Animation final : public Component {
  public:
    static constexpr float kDefaultFade = 0.3f;

    // Scene fields: the default clip, the other clips, and whether the default one
    // starts by itself.
    Asset<AnimationClip> clip;
    std::vector<Asset<AnimationClip>> clips;
    bool playAutomatically = true;

    void fields(Fields& f) override;
    void onEnable() override;

    // Plays the default clip; false when there is none.
    bool play();
    // Starts `name` at full weight and stops the other clips of its layer. A clip
    // that is already playing goes on where it is (the walk routine calls this every
    // frame); one that is not starts from its beginning. False when there is no such
    // clip.
    bool play(const std::string& name);
    // Fades `name` in and the other clips of its layer out over `fadeLength` seconds.
    void crossFade(const std::string& name, float fadeLength = kDefaultFade);
    // Starts `name` from its beginning once every clip now playing has stopped.
    void playQueued(const std::string& name);
    void stop();
    void stop(const std::string& name);
    void rewind();
    void rewind(const std::string& name);
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    // The clip that plays with the most weight, the one a cross-fade heads for first;
    // empty when none plays.
    std::string playingClip() const;

    // The state of a clip; throws MissingReference when the player has no such clip,
    // like any lookup the game writes straight through.
    AnimationState& operator[](const std::string& name);
    AnimationState* findState(const std::string& name);
    const AnimationState* findState(const std::string& name) const;
    // Adds (or replaces) a clip under `name`, or under the clip's own name.
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = "");
    size_t clipCount() const { return states_.size(); }
    const std::vector<std::string>& queued() const { return queue_; }

    // --- engine side: one frame of time, events fired at its end. ---
    void advance(float dt);

  private:
    struct FiredEvent {
        std::string clip;
        AnimationEvent event;
    };
    void ensureStates();
    void advanceState(AnimationState& state, float dt, std::vector<FiredEvent>& fired);
    void collectEvents(const AnimationState& state, float from, float to, bool includeFrom,
                       std::vector<FiredEvent>& fired) const;
    void fadeState(AnimationState& state, float dt);
    void startQueued();
    void applyPose();
    void resolveTargets(AnimationState& state);
    void fire(const FiredEvent& fired);
    void reportOnce(const std::string& key, const std::string& message);
    void start(AnimationState& state, float weight);
    void halt(AnimationState& state);

    std::vector<AnimationState> states_;
    std::vector<std::string> queue_;
    std::set<std::string> reported_;
    bool statesBuilt_ = false;
    bool enrolled_ = false;
};

class AnimationSystem : public Service {
  public:
    // Advances every animation player; events fire here.
    virtual void advance(float dt) { (void)dt; }
    // A live player asks to be advanced; the system drops it once it is destroyed.
    virtual void enroll(Animation& player, BackendKey) { (void)player; }
};

}  // namespace velmora
