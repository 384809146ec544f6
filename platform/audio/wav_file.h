#pragma once
// 16-bit PCM WAV files: the game's clips are read from them, the synthesiser writes
// them, and a run's mix can be recorded into one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/audio.h"

namespace velmora {

// Throws AssetError naming the file when it is not a mono or stereo 16-bit PCM WAV.
AudioClip readWav(const std::filesystem::path& file);
// The same checks, but the samples stay in the file until the clip is asked for them.
AudioClip readWavLazily(const std::filesystem::path& file);
// Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& file, const AudioClip& clip);

// Appends samples as they come; the header gets its final sizes when the writer goes.
class WavWriter {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    WavWriter(const std::filesystem::path& file, int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void append(std::span<const std::int16_t> interleaved);
    // Completes the header and flushes the file: false, with the reason, when it could
    // not be written whole (a full disk). Once finished, the writer takes no more.
    bool finish(std::string& error);
    std::uint64_t framesWritten() const { return samplesWritten_ / channels_; }

  private:
    void writeHeader();
    std::filesystem::path file_;
    std::ofstream out_;
    int sampleRate_;
    int channels_;
    std::uint64_t samplesWritten_ = 0;
    bool finished_ = false;
};

}  // namespace velmora
