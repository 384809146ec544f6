#include "platform/audio/wav_file.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace velmora {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

void put32(std::ostream& out, std::uint32_t v) {
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
}
void put16(std::ostream& out, std::uint16_t v) {
    const char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int encoding = 0;
};

class WavParser {
  public:
    WavParser(const std::filesystem::path& file, std::vector<unsigned char> bytes)
        : file_(file), bytes_(std::move(bytes)) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw AssetError(file_.string() + ": " + what);
    }

    AudioClip parse() {
        if (bytes_.size() < 12 || std::memcmp(bytes_.data(), "RIFF", 4) != 0 ||
            std::memcmp(bytes_.data() + 8, "WAVE", 4) != 0) {
            fail("not a RIFF/WAVE file");
        }
        Format format;
        bool haveFormat = false;
        for (size_t at = 12; at + 8 <= bytes_.size();) {
            const unsigned char* chunk = bytes_.data() + at;
            const std::uint32_t size = le32(chunk + 4);
            const size_t body = at + 8;
            if (body + size > bytes_.size()) fail("chunk runs past the end of the file");
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                format = readFormat(body, size);
                haveFormat = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                if (!haveFormat) fail("sample data before the format chunk");
                return samples(format, body, size);
            }
            at = body + size + (size & 1);
        }
        fail("no sample data");
    }

  private:
    Format readFormat(size_t at, std::uint32_t size) const {
        if (size < 16) fail("format chunk too short");
        const unsigned char* p = bytes_.data() + at;
        Format f{le16(p + 2), int(le32(p + 4)), le16(p + 14), le16(p)};
        constexpr int kPcm = 1;
        constexpr int kExtensible = 0xFFFE;
        if (f.encoding != kPcm && f.encoding != kExtensible) fail("not PCM samples");
        if (f.bits != 16) fail(std::to_string(f.bits) + "-bit samples; 16-bit expected");
        if (f.channels != 1 && f.channels != 2) {
            fail(std::to_string(f.channels) + " channels; mono or stereo expected");
        }
        if (f.sampleRate <= 0) fail("no sample rate");
        return f;
    }

    AudioClip samples(const Format& f, size_t at, std::uint32_t size) const {
        AudioClip clip;
        clip.name = file_.stem().string();
        clip.sampleRate = f.sampleRate;
        clip.channels = f.channels;
        const size_t count = size / 2 / f.channels * f.channels;
        clip.samples.resize(count);
        const unsigned char* data = bytes_.data() + at;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(clip.samples.data(), data, count * 2);
        } else {
            for (size_t i = 0; i < count; ++i) clip.samples[i] = std::int16_t(le16(data + 2 * i));
        }
        return clip;
    }

    const std::filesystem::path& file_;
    std::vector<unsigned char> bytes_;
};

void writeHeader(std::ostream& out, int sampleRate, int channels, std::uint64_t samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, std::uint16_t(channels));
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate * channels * 2));
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
}

void putSamples(std::ostream& out, std::span<const std::int16_t> samples) {
    std::vector<char> bytes(samples.size() * 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        bytes[2 * i] = char(samples[i] & 0xFF);
        bytes[2 * i + 1] = char((samples[i] >> 8) & 0xFF);
    }
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

AudioClip readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) throw AssetError(file.string() + ": cannot be read");
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!in) throw AssetError(file.string() + ": cannot be read");
    return WavParser(file, std::move(bytes)).parse();
}

void writeWav(const std::filesystem::path& file, const AudioClip& clip) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    writeHeader(out, clip.sampleRate, clip.channels, clip.samples.size());
    putSamples(out, clip.samples);
    if (!out) throw std::runtime_error(file.string() + ": write failed");
}

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate, int channels)
    : file_(file),
      out_(file, std::ios::binary | std::ios::trunc),
      sampleRate_(sampleRate),
      channels_(channels) {
    if (!out_) throw std::runtime_error(file.string() + ": cannot be written");
    writeHeader();
}

WavWriter::~WavWriter() {
    out_.seekp(0);
    writeHeader();
}

void WavWriter::writeHeader() {
    velmora::writeHeader(out_, sampleRate_, channels_, samplesWritten_);
}

void WavWriter::append(std::span<const std::int16_t> interleaved) {
    putSamples(out_, interleaved);
    samplesWritten_ += interleaved.size();
}

}  // namespace velmora
