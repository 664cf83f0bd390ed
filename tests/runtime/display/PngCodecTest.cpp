#include <cstdio>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace
