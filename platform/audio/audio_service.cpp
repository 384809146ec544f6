#include "platform/audio/audio_service.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"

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
    // A sound played where the listener stands (a scare's sting) is his own: heard in the
    // head, it does not stay behind in the room as he walks on.
    constexpr float kInTheHead = 0.3f;
    source.spatial = distance(position, listenerPose().position) > kInTheHead;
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
    }
    listenIn(live);
    startsSeen_.clear();
    for (AudioSource* source : live) {
        source->assignVoices(nextVoice_);
        startsSeen_[source->voice()] = source->startCount();
    }
    removeFinishedTemporaries();
    const bool ducked = markDuckingSources(live);
    if (!paused_) moveDuck(ducked, dt);
    if (!backend_) return;
    const ListenerPose listener = listenerPose();
    for (AudioSource* source : live) muffle(*source, listener.position, dt);
    backend_->mirror({live, listener, masterVolume_, mixedBusVolumes(), othersDuckGain(),
                      roomAt(listener.position), paused_, dt});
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

// Before voices are assigned: a one-shot without a voice yet has just begun.
void AudioService::listenIn(const std::vector<AudioSource*>& live) {
    heard_.clear();
    for (const AudioSource* source : live) {
        const Vec3 at = source->transform().position();
        if (source->isPlaying() && source->clip) {
            const auto seen = startsSeen_.find(source->voice());
            // New to the mix, or restarted since the last frame.
            const bool began = seen == startsSeen_.end() || seen->second != source->startCount();
            heard_.push_back({source->clip->name, at, source->spatial, began});
        }
        for (const OneShot& shot : source->oneShots()) {
            heard_.push_back({shot.clip->name, at, source->spatial, shot.voice == 0});
        }
    }
}

bool AudioService::markDuckingSources(const std::vector<AudioSource*>& live) const {
    const auto ducks = [&](const AudioClip* clip) {
        return clip && std::ranges::find(ducking_.clips, clip->name) != ducking_.clips.end();
    };
    bool any = false;
    for (AudioSource* source : live) {
        source->ducksOthers = (source->isPlaying() && ducks(source->clip.get())) ||
                              std::ranges::any_of(source->oneShots(), [&](const OneShot& shot) {
                                  return ducks(shot.clip.get());
                              });
        any = any || source->ducksOthers;
    }
    return any;
}

void AudioService::moveDuck(bool ducked, float dt) {
    // Down within a few frames, so the stinger lands on a low bed; up slowly after it.
    constexpr float kAttackSeconds = 0.05f;
    if (ducked) {
        duck_ = std::min(1.0f, duck_ + dt / kAttackSeconds);
    } else {
        duck_ = std::max(0.0f, duck_ - dt / std::max(ducking_.release, 1e-3f));
    }
}

float AudioService::duckedTo(float depth) const {
    return 1 - duck_ * (1 - std::clamp(depth, 0.0f, 1.0f));
}

std::array<float, kAudioBusCount> AudioService::mixedBusVolumes() const {
    std::array<float, kAudioBusCount> volumes = busVolumes_;
    volumes[size_t(AudioBus::Music)] *= duckGain();
    return volumes;
}

ReverbSettings AudioService::roomAt(Vec3 listener) {
    std::erase_if(zones_, [](const Ref<AudioReverbZone>& z) { return !z; });
    std::vector<std::pair<ReverbSettings, float>> rooms;
    for (const Ref<AudioReverbZone>& zone : zones_) {
        const std::optional<ReverbSettings> room = reverbPreset(zone->preset);
        if (!room || !zone->isActiveAndEnabled()) continue;
        const float weight = zone->weightAt(listener);
        if (weight > 0) rooms.emplace_back(*room, weight);
    }
    return blendReverbs(rooms);
}

// Eased over a quarter of a second, so a door swinging shut does not click.
void AudioService::muffle(AudioSource& source, Vec3 listener, float dt) {
    constexpr float kPerSecond = 4;
    const float target = source.spatial && wallBetween(source, listener) ? 1.0f : 0.0f;
    const float step = kPerSecond * dt;
    source.occlusion = std::clamp(target, source.occlusion - step, source.occlusion + step);
}

namespace {
const Transform& rootOf(const Transform& t) {
    const Transform* at = &t;
    while (at->parent()) at = at->parent();
    return *at;
}
}  // namespace

// One line from the listener: trigger volumes, the player and the source's own body
// (the mother's footsteps sound from inside her) let it through; anything else solid
// stands between.
bool AudioService::wallBetween(const AudioSource& source, Vec3 listener) {
    if (!engine_.hasPhysics()) return false;
    Physics& physics = engine_.physics();
    const Vec3 to = source.transform().position();
    const Transform& own = rootOf(source.transform());
    Vec3 from = listener;
    for (int passes = 0; passes < 6; ++passes) {
        RaycastHit hit;
        if (glm::length(to - from) < 0.05f || !physics.linecast(from, to, hit)) return false;
        const GameObject& met = hit.collider->gameObject();
        const bool passesThrough = hit.collider->isTrigger() || met.compareTag("Player") ||
                                   &rootOf(met.transform()) == &own;
        if (!passesThrough) return true;
        from = hit.point + glm::normalize(to - from) * 0.05f;
    }
    return false;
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
