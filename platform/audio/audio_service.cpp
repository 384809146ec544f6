#include "platform/audio/audio_service.h"

#include <algorithm>
#include <cmath>

namespace velmora {

AudioService::AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}

AudioService::~AudioService() = default;

namespace {
float unitVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

void AudioService::setMasterVolume(float volume) {
    masterVolume_ = unitVolume(volume);
}

void AudioService::setBusVolume(AudioBus bus, float volume) {
    busVolumes_[size_t(bus)] = unitVolume(volume);
}

std::string AudioService::backendName() const {
    return backend_ ? backend_->name() : "silent";
}

GameObject& AudioService::playClipAtPoint(const Asset<AudioClip>& clip, Vec3 position,
                                          float volume) {
    GameObject& object = engine_.scene().createObject("One shot audio");
    object.transform().setPosition(position);
    AudioSource& source = object.add<AudioSource>();
    source.clip = clip;
    source.spatial = true;
    source.temporary = true;
    source.setVolume(volume);
    source.play();
    return object;
}

void AudioService::update(float) {
    // Sound goes on in real time while the game's time scale is 0 (a paused dialog
    // still plays its sounds); only the global pause holds it.
    const float dt = engine_.time().unscaledDeltaTime();
    std::vector<AudioSource*> live = liveSources();
    for (AudioSource* source : live) {
        if (!paused_) source->advance(dt);
        source->assignVoices(nextVoice_);
    }
    removeFinishedTemporaries();
    if (!paused_) moveDuckGain(duckingClipPlays(live), dt);
    if (backend_)
        backend_->mirror({live, listenerPose(), masterVolume_, mixedBusVolumes(), paused_, dt});
}

std::vector<AudioSource*> AudioService::liveSources() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    std::vector<AudioSource*> live;
    for (const Ref<AudioSource>& s : sources_) {
        if (s->isActiveAndEnabled()) live.push_back(s.get());
    }
    return live;
}

void AudioService::removeFinishedTemporaries() {
    for (const Ref<AudioSource>& s : sources_) {
        if (!s->temporary || s->isPlaying()) continue;
        s->temporary = false;
        engine_.scene().destroy(s->gameObject());
    }
}

bool AudioService::duckingClipPlays(const std::vector<AudioSource*>& live) const {
    const auto ducks = [&](const AudioClip* clip) {
        return clip && std::ranges::find(ducking_.clips, clip->name) != ducking_.clips.end();
    };
    for (const AudioSource* source : live) {
        if (source->isPlaying() && ducks(source->clip.get())) return true;
        for (const OneShot& shot : source->oneShots()) {
            if (ducks(shot.clip.get())) return true;
        }
    }
    return false;
}

void AudioService::moveDuckGain(bool ducked, float dt) {
    // Down within a few frames, so the stinger lands on a low bed; up slowly after it.
    constexpr float kAttackSeconds = 0.05f;
    const float depth = std::clamp(ducking_.depth, 0.0f, 1.0f);
    if (ducked) {
        duckGain_ = std::max(depth, duckGain_ - (1 - depth) * dt / kAttackSeconds);
    } else {
        const float release = std::max(ducking_.release, 1e-3f);
        duckGain_ = std::min(1.0f, duckGain_ + (1 - depth) * dt / release);
    }
}

std::array<float, kAudioBusCount> AudioService::mixedBusVolumes() const {
    std::array<float, kAudioBusCount> volumes = busVolumes_;
    volumes[size_t(AudioBus::Music)] *= duckGain_;
    return volumes;
}

ListenerPose AudioService::listenerPose() const {
    for (const Ref<AudioListener>& l : listeners_) {
        if (l && l->isActiveAndEnabled()) {
            const Transform& t = l->transform();
            return {t.position(), t.forward(), t.up()};
        }
    }
    return {};
}

}  // namespace velmora
