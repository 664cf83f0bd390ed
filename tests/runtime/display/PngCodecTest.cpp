#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "runtime/core/Crc32.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/PixelGrid.h"

namespace {

std::string tempPath(const std::string& name) { return ::testing::TempDir() + name; }

void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A real 1 x 1 PNG whose header declares width x height (its checksum made
// good again): a file of a few dozen bytes that asks for any size.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    const std::string path = tempPath("velk-declared.png");
    rt::PngCodec::write(rt::BitmapData(1, 1), path);
    std::ifstream in(path, std::ios::binary);
    std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::size_t kHeaderType = 12, kHeaderData = 16, kHeaderCrc = 29;  // after the signature
    putU32(png, kHeaderData, width);
    putU32(png, kHeaderData + 4, height);
    putU32(png, kHeaderCrc, rt::crc32(png.substr(kHeaderType, kHeaderCrc - kHeaderType)));
    return png;
}

TEST(PngCodecTest, RoundTripsStraightColourThroughATempFile) {
    auto original = render_test::bitmapOf(3, 2, {0xFFFF0000, 0x80336699, 0x00000000, 0xFF00FF00, 0x01FFFFFF, 0xC0102030});
    std::string path = tempPath("velk-roundtrip.png");
    rt::PngCodec::write(*original, path);
    rt::BitmapDataPtr read = rt::PngCodec::read(path);
    std::remove(path.c_str());
    ASSERT_EQ(read->width(), 3);
    ASSERT_EQ(read->height(), 2);
    EXPECT_TRUE(read->transparent());
    EXPECT_EQ(render_test::pixelsOf(*read), render_test::pixelsOf(*original));

    rt::BitmapData opaque(2, 1, false, 0x00ABCDEF);
    rt::PngCodec::write(opaque, path);
    EXPECT_EQ(rt::PngCodec::read(path)->getPixel32(1, 0), 0xFFABCDEFu);
    std::remove(path.c_str());
}

TEST(PngCodecTest, MissingOrBrokenFilesAreClearErrors) {
    std::string garbage = tempPath("velk-garbage.png");
    writeFile(garbage, "\x89PNG\r\n\x1a\n but then nothing that decodes");
    for (const std::string& path : {tempPath("velk-no-such-file.png"), garbage}) {
        try {
            rt::PngCodec::read(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const rt::PngError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    std::remove(garbage.c_str());

    rt::BitmapData bitmap(2, 2);
    EXPECT_THROW(rt::PngCodec::write(bitmap, tempPath("no-such-dir/out.png")), rt::PngError);
    bitmap.dispose();
    EXPECT_THROW(rt::PngCodec::write(bitmap, tempPath("velk-disposed.png")), rt::DisposedBitmapError);
}

// Refused from the header, so the pixels are never allocated: under the
// sanitizers an attempt at gigabytes would fail the run.
TEST(PngCodecTest, AnImageDeclaringMorePixelsThanAnyTheGameShowsIsRefusedByName) {
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{16000, 16000}, {4097, 4096}, {2, 16777216}};
    const std::string path = tempPath("velk-huge.png");
    for (const auto& [width, height] : sizes) {
        writeFile(path, pngDeclaring(width, height));
        try {
            rt::PngCodec::read(path);
            ADD_FAILURE() << width << " x " << height << " was decoded";
        } catch (const rt::PngError& e) {
            const std::string declared = std::to_string(width) + " x " + std::to_string(height);
            EXPECT_EQ(std::string(e.what()), "cannot read PNG \"" + path + "\": it declares " + declared +
                                                 " pixels, more than the 16777216 an image may have");
        }
    }
    std::remove(path.c_str());
}

}  // namespace
