/*
 * Turns each frame's MixState into OpenAL calls: mirror places the listener, sets the room, then
 * brings a voice, kept by id between frames, into line with each source and one-shot. Voices that
 * nothing asked for in a frame are dropped, while sample buffers stay cached by clip. A loopback
 * device then renders as much sound as the game frame lasted, through the limiter and into the
 * recording. OpenAL works on the current context, so the constructor, mirror and the destructor
 * first make the device's own one current.
 */
#include "platform/audio/openal_backend.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {
// OpenAL's clamped fall-off holds a sound at its far level however far away it is; a
// sound dies out over the last stretch before its maximum distance instead, so that the
// far end of the house is silent.
float farFade(float distance, float maxDistance) {
    constexpr float kFadeFrom = 0.6f;
    const float start = maxDistance * kFadeFrom;
    if (distance <= start) return 1;
    // For a maximum distance of 10 the level is full up to 6, half at 8 and zero from 10 on. The
    // small minimum keeps a maximum distance of 0 from dividing by zero.
    return std::max(0.0f, 1 - (distance - start) / std::max(1e-3f, maxDistance - start));
}

std::vector<std::int16_t> toPcm16(std::span<const float> mix) {
    std::vector<std::int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Clamping before the conversion keeps the result within 16 bits: 1.0 gives 32767 and -1.0
        // gives -32767.
        pcm[i] = std::int16_t(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767));
    }
    return pcm;
}
}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::toSpeakers() {
    return std::make_unique<OpenAlBackend>(AlDevice::openOutput(), nullptr);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::recordingTo(const std::filesystem::path& wav) {
    // The device is opened first, so no writer is made for the file when that throws.
    auto device = AlDevice::openLoopback();
    auto recording = std::make_unique<WavWriter>(wav, AlDevice::kLoopbackRate, 2);
    return std::make_unique<OpenAlBackend>(std::move(device), std::move(recording));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<AlDevice> device, std::unique_ptr<WavWriter> recording)
    : device_(std::move(device)), recording_(std::move(recording)) {
    device_->makeCurrent();
    efx_ = AlEfx::open();
    // Unity-like fall-off: full volume inside the near distance, then near / distance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlBackend::~OpenAlBackend() {
    device_->makeCurrent();
    // Voices go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source, and the effects go last because voices are routed to their slot.
    voices_.clear();
    buffers_.clear();
    efx_.reset();
}

bool OpenAlBackend::finishRecording(std::string& error) {
    return !recording_ || recording_->finish(error);
}

std::string OpenAlBackend::name() const {
    return device_->loopback() ? "openal loopback" : "openal";
}

void OpenAlBackend::mirror(const MixState& state) {
    device_->makeCurrent();
    // First half of a sweep: mirrorVoice marks the voices still wanted, and those left unmarked,
    // such as ended one-shots, are erased below.
    for (auto& [id, voice] : voices_) voice.seen = false;
    placeListener(state);
    if (efx_) efx_->setRoom(state.room);
    for (const AudioSource* source : state.sources) mirrorSource(*source, state);
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.seen; });
    renderLoopback(state.dt);
}

void OpenAlBackend::placeListener(const MixState& state) {
    const Vec3 p = toOpenAl(state.listener.position);
    const Vec3 at = toOpenAl(state.listener.forward);
    const Vec3 up = toOpenAl(state.listener.up);
    const float orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, state.masterVolume);
}

void OpenAlBackend::mirrorSource(const AudioSource& source, const MixState& state) {
    VoiceSettings settings;
    const AudioBus bus = source.audioBus();
    const bool givesWay = !source.ducksOthers && bus != AudioBus::Music;
    // Mute only zeroes the gain, so the voice runs on and is at the right place when unmuted.
    // Volume 0.5 on a bus at 0.8 with othersDuck 0.5 gives 0.2, before any fade with distance.
    settings.gain = source.mute ? 0.0f
                                : source.volume() * state.busVolumes[size_t(bus)] *
                                      (givesWay ? state.othersDuck : 1.0f);
    if (source.spatial) {
        settings.gain *= farFade(distance(source.transform().position(), state.listener.position),
                                 source.maxDistance);
    }
    settings.pitch = source.pitch();
    settings.loop = source.loop;
    settings.spatial = source.spatial;
    settings.position = source.transform().position();
    settings.minDistance = source.minDistance;
    settings.maxDistance = source.maxDistance;
    settings.occlusion = source.occlusion;
    const bool paused = state.paused || source.isPaused();
    mirrorVoice(source.voice(), {source.clip.shared(), source.startCount(), source.time(),
                                 source.isPlaying(), paused, settings});
    for (const OneShot& shot : source.oneShots()) {
        VoiceSettings once = settings;
        once.loop = false;
        once.gain = settings.gain * shot.volumeScale;
        // Each one-shot has a voice id of its own and starts once, so a fixed start count of 1
        // will do. It counts as playing for as long as it is in the list, because advance removes
        // it at its end.
        mirrorVoice(shot.voice, {shot.clip, 1, shot.time, true, paused, once});
    }
}

void OpenAlBackend::mirrorVoice(std::uint64_t id, const Wish& wish) {
    // Makes the voice on first sight. Ids have to come from assignVoices beforehand, since sources
    // still at 0 would share one voice.
    Voice& voice = voices_[id];
    voice.seen = true;
    if (!wish.clip) return;
    // The start count catches a replay or a jump within the same clip, which the clip pointer
    // alone would miss. Clearing started sends the voice to playFrom below.
    if (voice.clip != wish.clip.get() || voice.startCount != wish.startCount) {
        voice.source->setBuffer(bufferFor(wish.clip).id());
        voice.clip = wish.clip.get();
        voice.startCount = wish.startCount;
        voice.started = false;
    }
    voice.source->apply(wish.settings);
    routeVoice(voice, wish.settings);
    const AlSource::State now = voice.source->state();
    if (!wish.playing) {
        if (now != AlSource::State::Idle) voice.source->stop();
        voice.started = false;
    } else if (wish.paused) {
        // A voice paused before it began stays unstarted, and begins at wish.time once the pause
        // ends.
        if (now == AlSource::State::Playing) voice.source->pause();
    } else if (!voice.started) {
        // Done once per start. If the device reaches the end of the clip a little before the
        // engine's clock does, the voice is left idle and not started a second time.
        voice.source->playFrom(wish.time);
        voice.started = true;
    } else if (now == AlSource::State::Paused) {
        voice.source->resume();
    }
}

// Sounds in the world ring in the listener's room and are muffled by what stands between;
// music and the interface play dry.
void OpenAlBackend::routeVoice(Voice& voice, const VoiceSettings& settings) {
    if (!efx_ || !settings.spatial) {
        // The source is unrouted before the filter is destroyed, so it does not go on referring to
        // it.
        if (voice.muffle) voice.source->route(0, 0);
        voice.muffle.reset();
        return;
    }
    if (!voice.muffle) voice.muffle = std::make_unique<AlMuffle>(*efx_);
    voice.muffle->set(settings.occlusion);
    voice.source->route(efx_->slot(), voice.muffle->id());
}

// The cache is keyed by address, and each entry also holds the shared pointer: the clip stays
// alive, so its address cannot pass to another clip and fetch the wrong samples. Entries last as
// long as the backend.
const AlBuffer& OpenAlBackend::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = buffers_.find(clip.get());
    if (found == buffers_.end()) {
        found = buffers_
                    .emplace(std::piecewise_construct, std::forward_as_tuple(clip.get()),
                             std::forward_as_tuple(clip, *clip))
                    .first;
    }
    return found->second.second;
}

void OpenAlBackend::renderLoopback(float dt) {
    if (!device_->loopback()) return;
    // The fraction of a sample frame is carried over, so the recording keeps pace with the game:
    // 735.4 frames due renders 735 now and leaves 0.4 for the next call.
    pendingFrames_ += double(dt) * AlDevice::kLoopbackRate;
    const auto frames = static_cast<size_t>(pendingFrames_);
    pendingFrames_ -= double(frames);
    std::vector<float> mix(frames * 2);
    device_->render(mix);
    limiter_.process(mix);
    if (recording_) recording_->append(toPcm16(mix));
}

}  // namespace velmora
