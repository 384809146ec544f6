#pragma once
// An OpenAL Soft device with its context: the machine's sound output, or a loopback
// device that mixes into memory (for recording a run and for tests).

#include <AL/alc.h>

#include <memory>
#include <span>

namespace velmora {

class AlDevice {
  public:
    static constexpr int kLoopbackRate = 48000;

    // Both throw std::runtime_error saying what failed.
    static std::unique_ptr<AlDevice> openOutput();
    static std::unique_ptr<AlDevice> openLoopback();

    using RenderFunction = void (*)(ALCdevice*, void*, int);
    // Takes over an opened device; `render` is set for a loopback one.
    AlDevice(ALCdevice* device, RenderFunction render, const int* attributes);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    // OpenAL has one current context per process, and several engines may share one.
    void makeCurrent() const;
    bool loopback() const { return render_ != nullptr; }
    // Mixes the next frames into `stereo` (two samples a frame, full scale at 1; the
    // mix may go past it); loopback only.
    void render(std::span<float> stereo) const;

  private:
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    RenderFunction render_;
};

}  // namespace velmora
