#pragma once
// OpenAL Soft's effects extension (EFX): the one reverb every spatial voice sends into,
// and the low-pass filter that muffles a voice behind a closed door or a wall.

#include <cstdint>
#include <memory>

#include "platform/audio/reverb.h"

namespace velmora {

struct EfxFunctions;

class AlEfx {
  public:
    // Null when the device has no EFX: sound then plays dry and unmuffled.
    static std::unique_ptr<AlEfx> open();
    explicit AlEfx(std::unique_ptr<EfxFunctions> functions);
    ~AlEfx();
    AlEfx(const AlEfx&) = delete;
    AlEfx& operator=(const AlEfx&) = delete;

    void setRoom(const ReverbSettings& room);
    std::uint32_t slot() const { return slot_; }

    // A low-pass filter of its own for one voice.
    std::uint32_t makeFilter();
    void deleteFilter(std::uint32_t filter);
    // 0: clear; 1: behind a closed door, the highs gone and the whole a little softer.
    void setMuffle(std::uint32_t filter, float occlusion);

  private:
    std::unique_ptr<EfxFunctions> fn_;
    std::uint32_t effect_ = 0;
    std::uint32_t slot_ = 0;
};

// A voice's own low-pass filter, gone with the voice.
class AlMuffle {
  public:
    explicit AlMuffle(AlEfx& efx) : efx_(efx), id_(efx.makeFilter()) {}
    ~AlMuffle() { efx_.deleteFilter(id_); }
    AlMuffle(const AlMuffle&) = delete;
    AlMuffle& operator=(const AlMuffle&) = delete;

    void set(float occlusion) { efx_.setMuffle(id_, occlusion); }
    std::uint32_t id() const { return id_; }

  private:
    AlEfx& efx_;
    std::uint32_t id_;
};

}  // namespace velmora
