/*
 * Opens an OpenAL device, either the default output or a loopback one, and ties its context to the
 * object's lifetime. Both open functions pass the raw device to the constructor, which creates the
 * context and makes it current. Only the loopback path supplies a render function, and its
 * presence tells the two kinds apart.
 */
#include "platform/audio/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>
#include <string>

namespace velmora {

std::unique_ptr<AlDevice> AlDevice::openOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) throw std::runtime_error("no sound device opens");
    // The device's own limiter stands in for ours, which only a loopback mix passes. An
    // OpenAL without one (a browser's) refuses a context that asks for it.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const bool limits = alcIsExtensionPresent(device, "ALC_SOFT_output_limiter");
    return std::make_unique<AlDevice>(device, nullptr, limits ? attributes : nullptr);
}

std::unique_ptr<AlDevice> AlDevice::openLoopback() {
    // The null device asks about the library itself, as no device is open yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        throw std::runtime_error("this OpenAL has no loopback device");
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<RenderFunction>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) throw std::runtime_error("the loopback device does not open");
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate,
                                 // Ours limits the mix after it, so OpenAL must hand over
                                 // the peaks as they are.
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    return std::make_unique<AlDevice>(device, render, attributes);
}

AlDevice::AlDevice(ALCdevice* device, RenderFunction render, const int* attributes)
    : device_(device), render_(render) {
    context_ = alcCreateContext(device_, attributes);
    // The constructor already owns the device and must close it here, since the destructor will
    // not run after the throw.
    if (!context_) {
        alcCloseDevice(device_);
        throw std::runtime_error("no OpenAL context on the sound device");
    }
    makeCurrent();
}

AlDevice::~AlDevice() {
    // A context must not be current when it is destroyed; another device's current context is left
    // alone.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlDevice::makeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AlDevice::render(std::span<float> stereo) const {
    // The count is in frames, not floats: 960 floats are 480 frames, 10 ms at kLoopbackRate. An
    // output device or an empty span does nothing.
    if (render_ && !stereo.empty()) render_(device_, stereo.data(), int(stereo.size() / 2));
}

}  // namespace velmora
