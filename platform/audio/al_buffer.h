#pragma once
// A clip's samples uploaded to OpenAL.

#include <cstdint>

#include "engine/audio.h"

namespace velmora {

class AlBuffer {
  public:
    explicit AlBuffer(const AudioClip& clip);
    ~AlBuffer();
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;

    std::uint32_t id() const { return id_; }

  private:
    std::uint32_t id_ = 0;
};

}  // namespace velmora
