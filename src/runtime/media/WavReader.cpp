#include "WavReader.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"
#include "runtime/media/SoundFileError.h"

namespace rt {

namespace {

constexpr std::uint16_t kPcmFormatTag = 1;
constexpr std::uint32_t kMinSampleRate = 1000;
constexpr std::uint32_t kMaxSampleRate = 384000;
// Minutes of music at the highest rate; a larger file is not one of ours.
constexpr std::uintmax_t kLargestWav = 256 << 20;
// The longest sound the game plays is under half a minute of music, which
// loops. Five minutes is far above it and keeps a decoded sound near 100 MB
// at the mixer's rate, where a small file at a low rate would grow hundreds
// of times when resampled.
constexpr std::uint64_t kLongestSoundSeconds = 5 * 60;

using Bytes = std::span<const std::uint8_t>;

struct PcmFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0;
};

// Callers check the bounds before reading.
std::uint16_t readU16(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t readU32(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(readU16(bytes, at)) | (static_cast<std::uint32_t>(readU16(bytes, at + 2)) << 16);
}

std::string_view tagAt(Bytes bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

class WavParser {
public:
    WavParser(Bytes bytes, const std::string& path) : bytes_(bytes), path_(path) {}

    SoundData decode(int targetSampleRate) {
        checkHeader();
        readChunks();
        if (!format_) fail("no fmt chunk");
        if (!data_) fail("no data chunk");
        return SoundData(targetSampleRate, resample(targetSampleRate));
    }

private:
    [[noreturn]] void fail(const std::string& reason) const { throw SoundFileError(path_, reason); }

    void checkHeader() const {
        if (bytes_.size() < 12) fail("too short for a RIFF/WAVE header");
        if (tagAt(bytes_, 0) != "RIFF") fail("not a RIFF file");
        if (tagAt(bytes_, 8) != "WAVE") fail("RIFF file is not WAVE");
    }

    void readChunks() {
        std::size_t at = 12;
        while (bytes_.size() - at >= 8) {
            std::string_view id = tagAt(bytes_, at);
            std::uint32_t size = readU32(bytes_, at + 4);
            std::size_t body = at + 8;
            if (size > bytes_.size() - body) fail("chunk " + shownWord(id) + " runs past the end of the file");
            Bytes chunk = bytes_.subspan(body, size);
            if (id == "fmt " && !format_) format_ = parseFormat(chunk);
            if (id == "data" && !data_) data_ = chunk;
            at = body + size + (size & 1u);
            if (at > bytes_.size()) break;
        }
    }

    PcmFormat parseFormat(Bytes chunk) const {
        if (chunk.size() < 16) fail("fmt chunk is shorter than 16 bytes");
        std::uint16_t formatTag = readU16(chunk, 0);
        if (formatTag != kPcmFormatTag) fail("format tag " + std::to_string(formatTag) + " is not PCM");
        PcmFormat f{readU16(chunk, 2), readU32(chunk, 4), readU16(chunk, 14), readU16(chunk, 12)};
        if (f.channels != 1 && f.channels != 2) fail(std::to_string(f.channels) + " channels (only mono or stereo)");
        if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
            fail(std::to_string(f.bitsPerSample) + " bits per sample (only 8 or 16)");
        if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
            fail("sample rate " + std::to_string(f.sampleRate) + " Hz is out of range");
        if (f.blockAlign != f.channels * f.bitsPerSample / 8)
            fail("block align " + std::to_string(f.blockAlign) + " does not match the channels and bits");
        return f;
    }

    float sampleAt(std::size_t at) const {
        if (format_->bitsPerSample == 8) return (static_cast<float>((*data_)[at]) - 128.0f) / 128.0f;
        return static_cast<float>(static_cast<std::int16_t>(readU16(*data_, at))) / 32768.0f;
    }

    // A trailing partial frame is dropped.
    std::size_t frames() const { return data_->size() / format_->blockAlign; }

    // Channel 0 or 1 of a frame; mono plays the same on both.
    float sampleOf(std::size_t frame, std::size_t channel) const {
        const std::size_t at = frame * format_->blockAlign;
        if (format_->channels == 1) return sampleAt(at);
        return sampleAt(at + channel * (format_->bitsPerSample / 8u));
    }

    // Frames at the mixer's rate, checked against the longest sound before
    // anything is decoded.
    std::uint64_t resampledFrames(int toRate) const {
        const std::uint32_t fromRate = format_->sampleRate;
        const std::uint64_t resampled = (frames() * static_cast<std::uint64_t>(toRate) + fromRate / 2) / fromRate;
        if (resampled > kLongestSoundSeconds * static_cast<std::uint64_t>(toRate))
            fail("it lasts " + std::to_string(frames() / fromRate) + " s, longer than the " +
                 std::to_string(kLongestSoundSeconds) + " s a sound may last");
        return resampled;
    }

    // Linear interpolation straight from the file's samples: plain, and fine
    // for the game's effects and music. At the mixer's own rate it copies.
    std::vector<float> resample(int toRate) const {
        const std::uint64_t outFrames = resampledFrames(toRate);
        if (outFrames == 0) return {};
        const std::size_t last = frames() - 1;
        const double step = static_cast<double>(format_->sampleRate) / toRate;
        std::vector<float> out(outFrames * 2);
        for (std::size_t i = 0; i < outFrames; ++i) {
            double x = static_cast<double>(i) * step;
            std::size_t i0 = std::min(static_cast<std::size_t>(x), last);
            std::size_t i1 = std::min(i0 + 1, last);
            auto frac = static_cast<float>(x - static_cast<double>(i0));
            for (std::size_t c = 0; c < 2; ++c) {
                const float from = sampleOf(i0, c);
                out[2 * i + c] = from + (sampleOf(i1, c) - from) * frac;
            }
        }
        return out;
    }

    Bytes bytes_;
    const std::string& path_;
    std::optional<PcmFormat> format_;
    std::optional<Bytes> data_;
};

}  // namespace

SoundData WavReader::readFile(const std::string& path, int targetSampleRate) {
    try {
        std::string problem;
        std::optional<std::string> bytes = RegularFile::read(path, kLargestWav, problem);
        if (!bytes) throw SoundFileError(path, problem);
        return WavParser(Bytes(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), path)
            .decode(targetSampleRate);
    } catch (const std::bad_alloc&) {
        throw SoundFileError(path, "out of memory");
    }
}

}  // namespace rt
