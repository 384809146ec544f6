#pragma once
// One OpenAL source: a voice that plays one buffer.

#include <cstdint>

#include "engine/math.h"

namespace velmora {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position{0, 0, 0};
    float occlusion = 0;
    float minDistance = 1;
    float maxDistance = 500;
};

class AlSource {
  public:
    enum class State { Idle, Playing, Paused };

    AlSource();
    ~AlSource();
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;

    void setBuffer(std::uint32_t buffer);
    void apply(const VoiceSettings& settings);
    // Into the room's reverb `slot` and through `filter`; 0 for either: none.
    void route(std::uint32_t slot, std::uint32_t filter);
    void playFrom(float seconds);
    void pause();
    void resume();
    void stop();
    State state() const;

  private:
    std::uint32_t id_ = 0;
};

// OpenAL's axes are right-handed; the game's are left-handed with +Z forward.
Vec3 toOpenAl(Vec3 v);

}  // namespace velmora
