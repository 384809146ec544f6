#pragma once
// The engine side of sound: every source's state moved on in real time, temporary
// point sources cleaned up, and the result handed to a backend (none: silent).

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace velmora {

class AudioService : public Audio {
  public:
    // A null backend plays nothing: headless runs and machines without sound.
    AudioService(Engine& engine, std::unique_ptr<AudioBackend> backend);
    ~AudioService() override;
    // Ends the run's recording; false, with the reason, when its file is not whole.
    bool finishRecording(std::string& error) {
        return !backend_ || backend_->finishRecording(error);
    }

    void update(float dt) override;
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return masterVolume_; }
    void setBusVolume(AudioBus bus, float volume) override;
    float busVolume(AudioBus bus) const override { return busVolumes_[size_t(bus)]; }
    void setCaptions(bool on) override { captions_ = on; }
    bool captions() const override { return captions_; }
    void setDucking(Ducking ducking) override { ducking_ = std::move(ducking); }
    float duckGain() const override { return duckedTo(ducking_.depth); }
    float othersDuckGain() const override { return duckedTo(ducking_.others); }
    const std::vector<HeardSound>& heard() const override { return heard_; }
    GameObject& playClipAtPoint(const Asset<AudioClip>& clip, Vec3 position,
                                float volume = 1) override;
    std::string backendName() const override;

    void enroll(AudioSource& source, BackendKey) override { sources_.emplace_back(source); }
    void enroll(AudioListener& listener, BackendKey) override { listeners_.emplace_back(listener); }
    void enroll(AudioReverbZone& zone, BackendKey) override { zones_.emplace_back(zone); }

  private:
    std::vector<AudioSource*> liveSources();
    void removeFinishedTemporaries();
    ListenerPose listenerPose() const;
    ReverbSettings roomAt(Vec3 listener);
    void muffle(AudioSource& source, Vec3 listener, float dt);
    bool wallBetween(const AudioSource& source, Vec3 listener);
    // Marks the sources that duck the others; true when there is one.
    bool markDuckingSources(const std::vector<AudioSource*>& live) const;
    float duckedTo(float depth) const;
    void listenIn(const std::vector<AudioSource*>& live);
    void moveDuck(bool ducked, float dt);
    std::array<float, kAudioBusCount> mixedBusVolumes() const;

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<AudioReverbZone>> zones_;
    bool paused_ = false;
    float masterVolume_ = 1;
    std::array<float, kAudioBusCount> busVolumes_{1, 1, 1, 1};
    bool captions_ = false;
    Ducking ducking_;
    float duck_ = 0;  // 0: the mix as it is; 1: wholly ducked
    std::vector<HeardSound> heard_;
    // Each source's start count at the last frame, to tell a sound that has just begun.
    std::unordered_map<std::uint64_t, std::uint64_t> startsSeen_;
    std::uint64_t nextVoice_ = 1;
};

}  // namespace velmora
