#pragma once
// Sound through OpenAL Soft: each engine source and each of its one-shots is a voice,
// set from the engine's state every frame. With a recording file the device is a
// loopback one, and every frame's mix is written to that file in step with the game.

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/audio/al_buffer.h"
#include "platform/audio/al_device.h"
#include "platform/audio/al_efx.h"
#include "platform/audio/al_source.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/limiter.h"
#include "platform/audio/wav_file.h"

namespace velmora {

class OpenAlBackend : public AudioBackend {
  public:
    // Both throw std::runtime_error saying what failed.
    static std::unique_ptr<OpenAlBackend> toSpeakers();
    static std::unique_ptr<OpenAlBackend> recordingTo(const std::filesystem::path& wav);

    // `recording` may be null: a loopback device then mixes into nothing (benches).
    OpenAlBackend(std::unique_ptr<AlDevice> device, std::unique_ptr<WavWriter> recording);
    ~OpenAlBackend() override;

    void mirror(const MixState& state) override;
    std::string name() const override;
    bool finishRecording(std::string& error) override;

  private:
    struct Voice {
        std::unique_ptr<AlSource> source = std::make_unique<AlSource>();
        std::unique_ptr<AlMuffle> muffle;
        const AudioClip* clip = nullptr;
        std::uint64_t startCount = 0;
        bool started = false;
        bool seen = false;
    };
    // What the engine wants of one voice this frame.
    struct Wish {
        const std::shared_ptr<const AudioClip>& clip;
        std::uint64_t startCount;
        float time;
        bool playing;
        bool paused;
        VoiceSettings settings;
    };
    void mirrorSource(const AudioSource& source, const MixState& state);
    void mirrorVoice(std::uint64_t id, const Wish& wish);
    const AlBuffer& bufferFor(const std::shared_ptr<const AudioClip>& clip);
    void placeListener(const MixState& state);
    // A loopback device mixes only when asked: once a frame, as much as the frame
    // lasted, into the recording if there is one.
    void renderLoopback(float dt);

    void routeVoice(Voice& voice, const VoiceSettings& settings);

    std::unique_ptr<AlDevice> device_;
    std::unique_ptr<AlEfx> efx_;
    std::unique_ptr<WavWriter> recording_;
    double pendingFrames_ = 0;
    PeakLimiter limiter_{AlDevice::kLoopbackRate, 2};
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, AlBuffer>> buffers_;
    std::unordered_map<std::uint64_t, Voice> voices_;
};

}  // namespace velmora
