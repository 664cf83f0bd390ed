/*
 * Encodes a buffer in memory as a RIFF/WAVE file with a 44-byte header, all fields little-endian:
 * mono, 16-bit PCM at AudioBuffer::kSampleRate. The whole file is then written in a single call.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace contentgen {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;

void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    // The low byte comes first, as RIFF's little-endian fields require.
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t toPcm(float sample) {
    // Samples are scaled by 32767 and rounded. Clamping to ±32767 maps -1 and 1 symmetrically, so
    // -32768 is never produced.
    return static_cast<std::int16_t>(std::clamp(std::lround(sample * 32767.0), -32767L, 32767L));
}

std::vector<std::uint8_t> encode(const AudioBuffer& audio) {
    // Each mono 16-bit sample takes two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(audio.size() * kBlockAlign);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts every byte after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for
    // the data header, then the data itself.
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, kPcm);
    putU16(out, kChannels);
    putU32(out, AudioBuffer::kSampleRate);
    putU32(out, AudioBuffer::kSampleRate * kBlockAlign);
    putU16(out, kBlockAlign);
    putU16(out, kBitsPerSample);
    putTag(out, "data");
    putU32(out, dataBytes);
    // The cast to unsigned keeps the two's-complement bit pattern of negative samples.
    for (float s : audio.samples()) putU16(out, static_cast<std::uint16_t>(toPcm(s)));
    return out;
}

}  // namespace

void WavWriter::write(const std::filesystem::path& file, const AudioBuffer& audio) {
    const std::vector<std::uint8_t> bytes = encode(audio);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A single check after the write catches both a failed open and a failed write.
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace contentgen
