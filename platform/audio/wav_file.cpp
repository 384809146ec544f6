/*
 * Reads and writes 16-bit PCM WAV files. Reading goes in two steps: the chunk headers are walked
 * and checked to find where the samples lie, then the samples are fetched, either at once or when
 * a deferred clip needs them. Writing puts out a header of fixed size followed by the samples,
 * which lets the streaming writer start with an empty header and overwrite it in place once the
 * sample count is known. Numbers are put together and taken apart byte by byte, so the files are
 * little-endian on any host.
 */
#include "platform/audio/wav_file.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/text_file.h"

namespace velmora {

namespace {

// Six minutes of stereo at 44.1 kHz: longer than any clip a game needs.
constexpr std::size_t kMaxWavBytes = 64 << 20;

// Built from single bytes, so neither the host's byte order nor the alignment of p matters.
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

// Walks a file's chunks without reading its samples, then reads them in one go when
// asked: the whole file is never held twice.
class WavReader {
  public:
    // opened_ must stay declared before size_, which is read from it: members are initialised in
    // the order of their declaration.
    explicit WavReader(const std::filesystem::path& file)
        : file_(file), opened_(open(file)), size_(std::streamoff(opened_.size())) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw AssetError(file_.string() + ": " + what);
    }

    // Where the samples lie, once the format has been checked.
    struct Layout {
        Format format;
        std::streamoff dataAt = 0;
        size_t count = 0;  // samples, whole frames only
    };

    // Finds the first data chunk and stops there; later chunks are not looked at. Chunks other
    // than format and data are skipped by their size.
    Layout layout() {
        unsigned char riff[12];
        // The size is tested first, so a file too short for the 12-byte header is refused without
        // a read.
        if (size_ < 12 || !readAt(0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
            std::memcmp(riff + 8, "WAVE", 4) != 0) {
            fail("not a RIFF/WAVE file");
        }
        Format format;
        bool haveFormat = false;
        for (std::streamoff at = 12; at + 8 <= size_;) {
            unsigned char chunk[8];
            if (!readAt(at, chunk, 8)) fail("cannot be read");
            const std::uint32_t size = le32(chunk + 4);
            const std::streamoff body = at + 8;
            // Compared as a wide signed offset, so a 32-bit size near 4 GB does not wrap around.
            // Past this check a chunk's body is known to lie within the file.
            if (body + std::streamoff(size) > size_) fail("chunk runs past the end of the file");
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                format = readFormat(body, size);
                haveFormat = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                // The count below divides by the channel number, which only a checked format chunk
                // makes 1 or 2.
                if (!haveFormat) fail("sample data before the format chunk");
                // The divisions round down to whole frames: 10 bytes of stereo are 5 samples,
                // hence 2 frames, hence a count of 4.
                return {format, body, size / 2 / format.channels * format.channels};
            }
            // RIFF pads chunks to an even length without counting the pad byte in the size: a body
            // of 5 bytes takes up 6.
            at = body + size + (size & 1);
        }
        fail("no sample data");
    }

    std::vector<std::int16_t> samples(const Layout& layout) {
        std::vector<std::int16_t> samples(layout.count);
        if (!readAt(layout.dataAt, samples.data(), samples.size() * 2)) fail("cannot be read");
        // The bytes were read straight into the integers, which is right on a little-endian host;
        // others reassemble each sample from its own two bytes.
        if constexpr (std::endian::native != std::endian::little) {
            for (auto& s : samples) {
                const auto* bytes = reinterpret_cast<const unsigned char*>(&s);
                s = std::int16_t(le16(bytes));
            }
        }
        return samples;
    }

  private:
    // Static because it runs in the constructor's initialiser list, before opened_ exists. It
    // turns a refusal into an AssetError with the reason.
    static GuardedFile open(const std::filesystem::path& file) {
        std::string why;
        auto opened = GuardedFile::open(file, kMaxWavBytes, why);
        if (!opened) throw AssetError(file.string() + ": " + why);
        return std::move(*opened);
    }
    bool readAt(std::streamoff at, void* into, size_t bytes) {
        return opened_.readAt(std::uint64_t(at), into, bytes);
    }

    Format readFormat(std::streamoff at, std::uint32_t size) {
        if (size < 16) fail("format chunk too short");
        unsigned char p[16];
        if (!readAt(at, p, 16)) fail("cannot be read");
        // Offsets in the chunk: encoding at 0, channels at 2, sample rate at 4, bits at 14. The
        // byte rate and block size between them are not used.
        Format f{le16(p + 2), int(le32(p + 4)), le16(p + 14), le16(p)};
        constexpr int kPcm = 1;
        constexpr int kExtensible = 0xFFFE;
        if (f.encoding != kPcm && f.encoding != kExtensible) fail("not PCM samples");
        if (f.bits != 16) fail(std::to_string(f.bits) + "-bit samples; 16-bit expected");
        if (f.channels != 1 && f.channels != 2) {
            fail(std::to_string(f.channels) + " channels; mono or stereo expected");
        }
        // A rate too large for an int has turned negative here, so it is refused along with zero.
        if (f.sampleRate <= 0) fail("no sample rate");
        return f;
    }

    std::filesystem::path file_;
    GuardedFile opened_;
    std::streamoff size_;
};

// The clip is named after the file without folder or extension: sounds/door.wav becomes "door".
AudioClip clipOf(const std::filesystem::path& file, const Format& format) {
    AudioClip clip;
    clip.name = file.stem().string();
    clip.sampleRate = format.sampleRate;
    clip.channels = format.channels;
    return clip;
}

// Writes exactly 44 bytes whatever the arguments, which WavWriter relies on to replace its header.
// `samples` counts the values of all channels, not frames.
void writeHeader(std::ostream& out, int sampleRate, int channels, std::uint64_t samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples * 2);
    out.write("RIFF", 4);
    // This size leaves out the RIFF tag and itself: 44 - 8 = 36 bytes of header, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, std::uint16_t(channels));
    put32(out, std::uint32_t(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, std::uint32_t(sampleRate * channels * 2));
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
}

// Collects the low and high byte of each sample in a buffer, so the stream gets one write instead
// of one per sample.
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
    WavReader reader(file);
    const WavReader::Layout layout = reader.layout();
    AudioClip clip = clipOf(file, layout.format);
    clip.samples() = reader.samples(layout);
    return clip;
}

AudioClip readWavLazily(const std::filesystem::path& file) {
    // The header is checked now, so a bad file throws here and not in the middle of play. This
    // reader is temporary; only the path and the layout are kept.
    const WavReader::Layout layout = WavReader(file).layout();
    AudioClip clip = clipOf(file, layout.format);
    // defer() is given frames, while the layout counts samples. The function opens the file again
    // and trusts the layout found earlier, so the file must not be rewritten in between.
    clip.defer(layout.count / size_t(layout.format.channels),
               [file, layout] { return WavReader(file).samples(layout); });
    return clip;
}

void writeWav(const std::filesystem::path& file, const AudioClip& clip) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    writeHeader(out, clip.sampleRate, clip.channels, clip.samples().size());
    putSamples(out, clip.samples());
    if (!out) throw std::runtime_error(file.string() + ": write failed");
}

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate, int channels)
    : file_(file),
      out_(file, std::ios::binary | std::ios::trunc),
      sampleRate_(sampleRate),
      channels_(channels) {
    if (!out_) throw std::runtime_error(file.string() + ": cannot be written");
    // Written with a count of zero, to hold the place of the header before the first samples.
    writeHeader();
}

// A destructor has no way to report a failure, so a caller who wants to know calls finish() first.
WavWriter::~WavWriter() {
    std::string ignored;
    finish(ignored);
}

bool WavWriter::finish(std::string& error) {
    // Makes the destructor's call harmless after an explicit finish().
    if (std::exchange(finished_, true)) return true;
    // The new header has the length of the old one, so it covers that and no samples. A stream
    // that failed in an earlier append stays failed, so that shows up below too.
    out_.seekp(0);
    writeHeader();
    out_.flush();
    const bool whole = bool(out_);
    out_.close();
    if (!whole) error = file_.string() + ": the sound of the run could not be written whole";
    return whole;
}

void WavWriter::writeHeader() {
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    velmora::writeHeader(out_, sampleRate_, channels_, samplesWritten_);
}

void WavWriter::append(std::span<const std::int16_t> interleaved) {
    if (finished_) return;
    putSamples(out_, interleaved);
    // Counts values, not frames; framesWritten() divides by the channels, so spans should hold
    // whole frames.
    samplesWritten_ += interleaved.size();
}

}  // namespace velmora
