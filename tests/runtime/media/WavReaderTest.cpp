/*
 * Tests reading WAV files: mono or stereo PCM at 8 or 16 bits and any sample rate is decoded to
 * interleaved stereo floats at the rate requested. Mono is copied into both channels, and
 * resampling interpolates linearly between neighbouring frames. Unknown chunks are skipped along
 * with their padding, and a trailing partial frame is dropped. Every malformed, missing or
 * unreadable file throws SoundFileError carrying the path and a reason.
 */
#include <gtest/gtest.h>

#include "runtime/media/SoundFileError.h"
#include "runtime/media/WavReader.h"
#include "runtime/media/WavBuilder.h"

namespace {

using namespace wavtest;

constexpr int kMixerRate = 44100;

struct Layout {
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
};

TEST(WavReaderTest, DecodesEveryPcmLayoutToStereoAtTheMixerRate) {
    TempDir dir;
    for (Layout l : {Layout{44100, 1, 16}, Layout{44100, 2, 16}, Layout{44100, 1, 8}, Layout{44100, 2, 8},
                     Layout{22050, 2, 16}, Layout{8000, 1, 8}, Layout{48000, 2, 16}}) {
        SCOPED_TRACE(testing::Message() << l.rate << " Hz, " << l.channels << " ch, " << l.bits << " bit");
        Format f{.channels = l.channels, .rate = l.rate, .bits = l.bits};
        // rate / 10 frames is 100 ms at any rate, so every layout decodes to 4410 frames at 44100
        // Hz.
        std::string path = dir.write("tone.wav", constantWav(f, l.rate / 10, 0.5, -0.25));

        rt::SoundData data = rt::WavReader::readFile(path, kMixerRate);

        EXPECT_EQ(data.sampleRate(), kMixerRate);
        EXPECT_EQ(data.frames(), 4410u);
        EXPECT_DOUBLE_EQ(data.lengthMs(), 100);
        // A mono file's single value is copied into the right channel.
        const float right = l.channels == 2 ? -0.25f : 0.5f;
        for (std::size_t i = 0; i < data.frames(); ++i) {
            ASSERT_FLOAT_EQ(data.samples()[2 * i], 0.5f) << "frame " << i;
            ASSERT_FLOAT_EQ(data.samples()[2 * i + 1], right) << "frame " << i;
        }
    }
}

TEST(WavReaderTest, MapsSampleExtremesAndInterpolatesWhenResampling) {
    TempDir dir;
    rt::SoundData eight = rt::WavReader::readFile(
        dir.write("8.wav", riffWave({fmtChunk({.bits = 8}), chunk("data", {0, 128, 255})})), kMixerRate);
    EXPECT_FLOAT_EQ(eight.samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(eight.samples()[2], 0.0f);
    EXPECT_FLOAT_EQ(eight.samples()[4], 127.0f / 128);

    rt::SoundData sixteen = rt::WavReader::readFile(
        dir.write("16.wav", riffWave({fmtChunk({}), chunk("data", {0x00, 0x80, 0xFF, 0x7F})})), kMixerRate);
    EXPECT_FLOAT_EQ(sixteen.samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(sixteen.samples()[2], 32767.0f / 32768);

    Format half{.rate = 22050};
    // Three frames at 22050 Hz double to six; each odd frame lies halfway between its neighbours,
    // so the six are 0, 0.25, 0.5, 0.375, 0.25 and one more.
    rt::SoundData ramp = rt::WavReader::readFile(dir.write("ramp.wav", wav(half, {0.0, 0.5, 0.25})), kMixerRate);
    ASSERT_EQ(ramp.frames(), 6u);
    EXPECT_FLOAT_EQ(ramp.samples()[2], 0.25f);   // halfway between 0 and 0.5
    EXPECT_FLOAT_EQ(ramp.samples()[6], 0.375f);  // halfway between 0.5 and 0.25
}

TEST(WavReaderTest, SkipsOtherChunksWithTheirPaddingAndDropsAPartialFrame) {
    TempDir dir;
    Format stereo{.channels = 2};
    Bytes data = pcm(stereo, {0.5, -0.5, 0.25, -0.25});
    // Nine data bytes: the extra byte is half of a 16-bit sample, so the reader keeps two whole
    // frames, and the odd size also adds a pad byte.
    data.push_back(0x12);  // half a sample more
    std::string path =
        dir.write("chunks.wav", riffWave({chunk("LIST", {1, 2, 3}), fmtChunk(stereo), chunk("fact", {0, 0, 0, 0}),
                                          chunk("data", data)}));

    rt::SoundData decoded = rt::WavReader::readFile(path, kMixerRate);

    ASSERT_EQ(decoded.frames(), 2u);
    // Index 3 is the right channel of the second frame.
    EXPECT_FLOAT_EQ(decoded.samples()[3], -0.25f);
}

struct Malformed {
    const char* name;
    Bytes bytes;
    const char* reason;
};

TEST(WavReaderTest, MalformedFilesGiveAnErrorNamingTheFileAndTheFault) {
    const Bytes samples = pcm({}, {0.1, 0.2});
    const Bytes data = chunk("data", samples);
    Bytes truncated = wav({}, {0.1, 0.2, 0.3});
    // Cutting two bytes leaves the data chunk's declared size running past the end of the file.
    truncated.resize(truncated.size() - 2);
    // A fmt body of 4 bytes, less than the 16 the reader needs.
    Bytes shortFmt = chunk("fmt ", {1, 0, 1, 0});

    const std::vector<Malformed> cases = {
        {"empty", {}, "too short"},
        {"rifx", riffWave({fmtChunk({}), data}, "RIFX"), "not a RIFF file"},
        {"avi", riffWave({fmtChunk({}), data}, "RIFF", "AVI "), "not WAVE"},
        {"no-fmt", riffWave({data}), "no fmt chunk"},
        {"no-data", riffWave({fmtChunk({})}), "no data chunk"},
        {"float", riffWave({fmtChunk({.tag = 3, .bits = 32}), data}), "not PCM"},
        {"24-bit", riffWave({fmtChunk({.bits = 24}), data}), "24 bits"},
        {"3-channels", riffWave({fmtChunk({.channels = 3}), data}), "3 channels"},
        {"rate-0", riffWave({fmtChunk({.rate = 0}), data}), "sample rate 0"},
        {"rate-1", riffWave({fmtChunk({.rate = 1}), data}), "sample rate 1"},
        {"block-align", riffWave({fmtChunk({.blockAlign = 3}), data}), "block align 3"},
        {"short-fmt", riffWave({shortFmt, data}), "shorter than 16"},
        {"truncated", truncated, "chunk \"data\" runs past the end"},
        {"huge-chunk", riffWave({fmtChunk({}), chunk("data", samples, 0xFFFFFFFF)}),
         "chunk \"data\" runs past the end"},
        // 301 KB that would grow to 106 MB at the mixer's rate
        {"too-long", constantWav({.rate = 1000, .bits = 8}, 301000, 0), "lasts 301 s, longer than the 300 s"},
    };
    TempDir dir;
    for (const Malformed& c : cases) {
        std::string path = dir.write(std::string(c.name) + ".wav", c.bytes);
        try {
            rt::WavReader::readFile(path, kMixerRate);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const rt::SoundFileError& e) {
            EXPECT_EQ(e.file(), path) << c.name;
            // what() includes the path as well as the reason.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << c.name;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.name << ": " << e.reason();
        }
    }
}

TEST(WavReaderTest, AMissingFileOrADirectoryIsAnErrorNamingItAndWhy) {
    TempDir dir;
    const std::pair<std::string, const char*> cases[] = {
        {dir.pathOf("absent.wav"), "cannot be read (No such file or directory)"},
        {dir.pathOf(""), "is a directory, not a file"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            rt::WavReader::readFile(path, kMixerRate);
            ADD_FAILURE() << path << ": no error";
        } catch (const rt::SoundFileError& e) {
            // The message is the quoted path, a colon and the reason; for a missing file the
            // reason carries the system's error text in parentheses.
            EXPECT_EQ(std::string(e.what()), "\"" + path + "\": " + reason);
        }
    }
}

}  // namespace
