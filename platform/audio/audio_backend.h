#pragma once
// What makes the sound of the engine's sources. The engine keeps the state and moves
// it on; once a frame it shows a backend everything that should be heard.

#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/audio/reverb.h"

namespace velmora {

struct ListenerPose {
    Vec3 position{0, 0, 0};
    Vec3 forward = axis::forward;
    Vec3 up = axis::up;
};

struct MixState {
    // Live sources only; a source missing from one frame's list falls silent.
    const std::vector<AudioSource*>& sources;
    ListenerPose listener;
    float masterVolume = 1;
    std::array<float, kAudioBusCount> busVolumes{1, 1, 1, 1};
    float othersDuck = 1;  // what every sound off the music bus that does not duck gets
    ReverbSettings room;   // what the listener's rooms sound like
    bool paused = false;
    float dt = 0;  // real seconds since the previous frame
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void mirror(const MixState& state) = 0;
    virtual std::string name() const = 0;
    // Ends a recording of the run, if there is one: false, with the reason, when its file
    // could not be written whole.
    virtual bool finishRecording(std::string& /*error*/) { return true; }
};

}  // namespace velmora
