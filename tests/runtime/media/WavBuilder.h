/*
 * Builds WAV images in memory for the media tests: little-endian integers, RIFF chunks padded to
 * even length, a fmt chunk and 8- or 16-bit PCM samples. The sizes, tags and block align can be
 * overridden to produce malformed files. TempDir writes the bytes into a folder of its own and
 * deletes the folder on destruction.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Synthetic WAV files for the media tests, written to a temporary folder.
namespace wavtest {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, with the low byte first as RIFF requires.
inline void putU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void putU32(Bytes& out, std::uint32_t v) {
    putU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

inline void putTag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A chunk whose size field says `size` (the body's real size unless given).
inline Bytes chunk(const char* id, const Bytes& body, std::int64_t size = -1) {
    Bytes out;
    putTag(out, id);
    // A negative size means the real body size; a caller can pass a false size such as 0xFFFFFFFF
    // to make a chunk claim to run past the end of the file.
    putU32(out, static_cast<std::uint32_t>(size < 0 ? static_cast<std::int64_t>(body.size()) : size));
    out.insert(out.end(), body.begin(), body.end());
    // An odd body gets a zero pad byte that the size field does not count.
    if (body.size() % 2 != 0) out.push_back(0);
    return out;
}

struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: channels * bits / 8
};

inline Bytes fmtChunk(const Format& f) {
    const auto align =
        static_cast<std::uint16_t>(f.blockAlign < 0 ? f.channels * f.bits / 8 : f.blockAlign);
    Bytes body;
    putU16(body, f.tag);
    putU16(body, f.channels);
    putU32(body, f.rate);
    // The byte rate is the sample rate times the block align.
    putU32(body, f.rate * align);
    putU16(body, align);
    putU16(body, f.bits);
    return chunk("fmt ", body);
}

inline Bytes riffWave(const std::vector<Bytes>& chunks, const char* riff = "RIFF", const char* wave = "WAVE") {
    Bytes body;
    putTag(body, wave);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out;
    putTag(out, riff);
    // The RIFF size counts the form tag and the chunks but not the 8-byte header in front of them.
    putU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Samples in [-1, 1], interleaved when stereo.
inline Bytes pcm(const Format& f, const std::vector<double>& samples) {
    Bytes out;
    for (double s : samples) {
        // 8-bit is unsigned around 128, so 0.5 becomes 192 and 1.0 is clamped to 255; 16-bit is
        // signed, so 1.0 is clamped to 32767 and negative values are stored as two's complement by
        // the unsigned cast.
        if (f.bits == 8)
            out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(128 + s * 128), 0L, 255L)));
        else
            putU16(out, static_cast<std::uint16_t>(std::clamp(std::lround(s * 32768), -32768L, 32767L)));
    }
    return out;
}

inline Bytes wav(const Format& f, const std::vector<double>& samples) {
    return riffWave({fmtChunk(f), chunk("data", pcm(f, samples))});
}

// `frames` frames of one value per channel (left, then right when stereo).
inline Bytes constantWav(const Format& f, std::size_t frames, double left, double right = 0) {
    std::vector<double> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        // Mono files ignore `right`.
        if (f.channels == 2) samples.push_back(right);
    }
    return wav(f, samples);
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // The process id and a per-process counter keep folders apart between tests and between
        // test processes running at once.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("velk-media-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string write(const std::string& name, const Bytes& bytes) const {
        std::filesystem::path file = path_ / name;
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    // Creates nothing, so it can name a file that does not exist; an empty name gives the folder
    // itself.
    std::string pathOf(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace wavtest
