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
    if (backend_) backend_->mirror({live, listenerPose(), masterVolume_, busVolumes_, paused_, dt});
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
