#pragma once
// Sound clips, the sources that play them and the listener that hears them. What a
// source does (its clip, volume, whether and where it plays) lives here, in the
// engine, so game code and tests read the same state whichever backend makes the
// sound; the backend only mirrors it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace velmora {

// Each source plays through one bus; the options menu sets the music and effects levels.
enum class AudioBus { Music, Effects, Voices, Interface };
inline constexpr int kAudioBusCount = 4;
// "Music", "Effects", "Voices", "Interface"; nullopt for any other name.
std::optional<AudioBus> audioBusNamed(std::string_view name);

// While a clip named here plays anywhere, the music bus gives way to it, and the rest of
// the world a little: the house holds its breath under a sting.
struct Ducking {
    std::vector<std::string> clips;
    float depth = 0.3f;    // the music's level under them, 0..1
    float others = 1;      // every other sound's level under them, 0..1
    float release = 1.5f;  // seconds for the music to come back afterwards
};

// A sound that played in the last audio frame, as captions need it.
struct HeardSound {
    std::string clip;
    Vec3 position{0, 0, 0};
    bool spatial = false;
    bool began = false;  // it started in that frame
};

// 16-bit PCM, mono or stereo, samples interleaved. A clip may leave its samples in its
// file until something asks for them: a silent run only ever needs their length.
class AudioClip {
  public:
    using Reader = std::function<std::vector<std::int16_t>()>;

    std::string name;
    int sampleRate = 44100;
    int channels = 1;

    // Read first, when they were left in the file. A file that fails then leaves the
    // clip silent for its whole length, and the failure is thrown once.
    const std::vector<std::int16_t>& samples() const;
    std::vector<std::int16_t>& samples();
    // `frames` frames, brought by `read` when they are first asked for.
    void defer(size_t frames, Reader read);

    size_t frames() const;
    float length() const { return sampleRate > 0 ? float(frames()) / sampleRate : 0; }

  private:
    mutable std::vector<std::int16_t> samples_;
    mutable Reader unread_;
    size_t unreadFrames_ = 0;
};

// A clip played once over a source, mixed with whatever the source plays.
struct OneShot {
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1;
    float time = 0;
    std::uint64_t voice = 0;
};

class AudioSource final : public Component {
  public:
    Asset<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // Heard from where it is (falling off with distance) rather than flat in both ears.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 500;
    // The bus's name as a scene writes it; anything but a bus's name plays as Effects.
    std::string bus = "Effects";

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    float volume() const { return volume_; }
    // Kept within 0..1, as the game's fades rely on.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    // From the start of the clip.
    void play();
    void stop();
    void pause();
    void unPause();
    // True from play until stop, or until a clip that does not loop has ended (its
    // length divided by the pitch); a paused source still counts as playing.
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    AudioBus audioBus() const { return audioBusNamed(bus).value_or(AudioBus::Effects); }
    // Seconds into the clip.
    float time() const { return time_; }
    void setTime(float seconds);

    // Mixes `clip` once over this source; its own clip, volume and play state stay.
    void playOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    // --- engine side ---
    // Moves the playing position on by `dt` seconds of real time.
    void advance(float dt);
    // Changes whenever play or setTime restarts the sound, so a backend can tell.
    std::uint64_t startCount() const { return startCount_; }
    std::uint64_t voice() const { return voice_; }
    // Numbers this source and its new one-shots for the backend, from `next` on.
    void assignVoices(std::uint64_t& next);
    // A source made by playClipAtPoint: its object goes when the clip ends.
    bool temporary = false;
    // How far a wall or a closed door stands between it and the listener, 0..1.
    float occlusion = 0;
    // It plays a clip the others give way to.
    bool ducksOthers = false;

  private:
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::uint64_t startCount_ = 0;
    std::uint64_t voice_ = 0;
    bool enrolled_ = false;
    std::vector<OneShot> oneShots_;
};

// A room's sound: a listener inside `size` (a box about the object, full lengths, along
// the world's axes) hears `preset`, "kitchen", "wood", "cellar" or "attic"; within
// `blendDistance` outside it the room fades into its neighbours.
class AudioReverbZone : public Component {
  public:
    std::string preset = "wood";
    Vec3 size{4, 3, 4};
    float blendDistance = 1.5f;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    // 1 inside, falling to 0 at the blend distance outside.
    float weightAt(Vec3 point) const;

  private:
    bool enrolled_ = false;
};

// Where the player hears from; it belongs on the main camera. Without one, the
// listener stands at the origin looking along +Z.
class AudioListener : public Component {
  public:
    void onEnable() override;

  private:
    bool enrolled_ = false;
};

class Audio : public Service {
  public:
    // After lateUpdate: hand the frame's sound state to the backend.
    virtual void update(float dt) { (void)dt; }

    // Every source of the application falls silent and keeps its place; resuming
    // carries on from there. The time scale plays no part in it.
    virtual void setPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    virtual void setMasterVolume(float volume) = 0;  // kept within 0..1
    virtual float masterVolume() const = 0;
    // A bus's level, kept within 0..1, multiplies every source on it.
    virtual void setBusVolume(AudioBus bus, float volume) = 0;
    virtual float busVolume(AudioBus bus) const = 0;
    // Words at the bottom of the screen for the sounds that matter; off until the
    // player turns them on.
    virtual void setCaptions(bool on) = 0;
    virtual bool captions() const = 0;
    virtual void setDucking(Ducking ducking) = 0;
    // What the ducking multiplies the music bus by this frame, 0..1.
    virtual float duckGain() const = 0;
    // And what it multiplies the other sounds by, those that duck excepted.
    virtual float othersDuckGain() const = 0;
    // Every clip that played in the last audio frame, the source's own and its one-shots.
    virtual const std::vector<HeardSound>& heard() const = 0;
    // A temporary object at `position` with a spatial source that plays `clip` once
    // and is removed when it ends; at the listener's own position the source plays in
    // his head instead, not left behind as he walks on.
    virtual GameObject& playClipAtPoint(const Asset<AudioClip>& clip, Vec3 position,
                                        float volume = 1) = 0;
    // "openal", "openal loopback" or "silent".
    virtual std::string backendName() const = 0;

    // --- called by the components ---
    virtual void enroll(AudioSource& source, BackendKey) = 0;
    virtual void enroll(AudioListener& listener, BackendKey) = 0;
    virtual void enroll(AudioReverbZone& zone, BackendKey) = 0;
};

}  // namespace velmora
