/*
 * Keeps the play state of sounds without touching a device: play, pause, stop and setTime only
 * change fields, advance moves the positions on by frame time, and a backend reads the outcome. A
 * source has one main sound and a list of overlapping one-shots, which share its pitch and its
 * pause. startCount_ rises when the main sound has to be started afresh, and voice numbers let a
 * backend match sounds from one frame to the next. Clip samples can be left unread until they are
 * first asked for.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio.h"
#include "platform/core/backend_access.h"

namespace velmora {

namespace {
constexpr float kMaxPitch = 3;

// Float sums of frame times fall a hair short of round figures.
bool reachedEnd(float time, float length) {
    // The slack is 10 microseconds up to a length of one second and grows with the length beyond
    // that: a 60 s clip counts as ended 0.6 ms early.
    return time >= length - 1e-5f * std::max(1.0f, length);
}
}  // namespace

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (unread_) {
        // The reader is taken out before it runs, so it runs once even if it throws; later calls
        // then return the silence laid down here, at the announced length.
        const Reader read = std::exchange(unread_, nullptr);
        samples_.assign(unreadFrames_ * size_t(std::max(channels, 0)), 0);
        samples_ = read();
    }
    return samples_;
}

std::vector<std::int16_t>& AudioClip::samples() {
    std::as_const(*this).samples();
    return samples_;
}

void AudioClip::defer(size_t frames, Reader read) {
    samples_.clear();
    unreadFrames_ = frames;
    unread_ = std::move(read);
}

size_t AudioClip::frames() const {
    if (channels <= 0) return 0;
    // Answered from the announced count while the samples are unread, so asking does not load
    // them.
    return unread_ ? unreadFrames_ : samples_.size() / size_t(channels);
}

void AudioSource::fields(Fields& f) {
    f("clip", clip);
    f("volume", volume_);
    f("pitch", pitch_);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
    f("mute", mute);
    f("spatial", spatial);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
    f("bus", bus);
}

std::optional<AudioBus> audioBusNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, AudioBus>, kAudioBusCount> kNames{{
        {"Music", AudioBus::Music},
        {"Effects", AudioBus::Effects},
        {"Voices", AudioBus::Voices},
        {"Interface", AudioBus::Interface},
    }};
    for (const auto& [busName, bus] : kNames) {
        if (busName == name) return bus;
    }
    return std::nullopt;
}

void AudioSource::methods(Methods& m) {
    m("play", [this] { play(); });
    m("stop", [this] { stop(); });
    m("pause", [this] { pause(); });
    m("unPause", [this] { unPause(); });
}

void AudioSource::awake() {
    // The scene file wrote these without the setters.
    setVolume(volume_);
    setPitch(pitch_);
    if (!audioBusNamed(bus)) {
        log().warning(gameObject().name(), ": AudioSource bus \"", bus,
                      "\" is none of Music, Effects, Voices, Interface; it plays as Effects");
    }
}

void AudioSource::onEnable() {
    // enrolled_ stays set through a disable, so enabling again does not put the source in the
    // service's list twice.
    if (!enrolled_) {
        audio().enroll(*this, backendKey());
        enrolled_ = true;
    }
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    // NaN is caught first because std::clamp would let it through. Pitch 0 is allowed and holds
    // the position still.
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // The new count makes the backend start over even when the same clip is already playing.
    ++startCount_;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    // A pause on an idle source is ignored; otherwise a one-shot added later would hang, since
    // advance skips a paused source.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::setTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
    // The backend does not follow time_ while a voice runs, so a jump has to look like a new
    // start, which then begins at time_.
    ++startCount_;
}

void AudioSource::playOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    oneShots_.push_back({oneShot.shared(), std::max(0.0f, volumeScale), 0, 0});
}

void AudioSource::advance(float dt) {
    if (paused_) return;
    const float step = dt * pitch_;
    if (playing_) {
        const float length = clip ? clip->length() : 0.0f;
        time_ += step;
        if (length <= 0) {
            playing_ = false;
            time_ = 0;
        } else if (reachedEnd(time_, length)) {
            if (loop) {
                // The overshoot is kept so that loops stay in step: a 2 s clip that reaches 2.01
                // goes on from 0.01.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return reachedEnd(s.time, s.clip->length()); });
}

void AudioSource::assignVoices(std::uint64_t& next) {
    // Zero means no number yet. Once given, a number stays, so the backend finds the same voice
    // each frame.
    if (voice_ == 0) voice_ = next++;
    for (OneShot& shot : oneShots_) {
        if (shot.voice == 0) shot.voice = next++;
    }
}

void AudioListener::onEnable() {
    if (!enrolled_) {
        audio().enroll(*this, backendKey());
        enrolled_ = true;
    }
}

}  // namespace velmora
