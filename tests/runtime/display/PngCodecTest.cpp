#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <zlib.h>

#include "runtime/core/Crc32.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/PixelGrid.h"

namespace {

using namespace std::string_literals;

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

std::string u32(std::uint32_t value) {
    std::string bytes(4, '\0');
    putU32(bytes, 0, value);
    return bytes;
}

std::string chunk(const std::string& type, const std::string& data) {
    return u32(static_cast<std::uint32_t>(data.size())) + type + data + u32(rt::crc32(type + data));
}

// A PNG file of one image data chunk, with other chunks before it.
std::string pngFile(std::uint32_t width, std::uint32_t height, int depth, int colourType, const std::string& imageData,
                    const std::string& chunksBefore = "") {
    const std::string header = u32(width) + u32(height) + static_cast<char>(depth) + static_cast<char>(colourType) +
                               "\0\0\0"s;  // deflate, adaptive filters, not interlaced
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", header) + chunksBefore + chunk("IDAT", imageData) + chunk("IEND", "");
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

// zlib data that inflates to `size` zero bytes, deflated a megabyte at a time.
std::string deflatedZeros(std::size_t size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<Bytef> zeros(1 << 20), out(1 << 16);
    std::string result;
    for (std::size_t left = size; left > 0 || stream.avail_in > 0;) {
        const std::size_t feed = std::min(left, zeros.size());
        left -= feed;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(feed);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            result.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return result;
}

void appendTo(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); }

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

// Every colour type and depth comes out as straight ARGB with the stored
// values: a gamma chunk converts nothing.
TEST(PngCodecTest, EveryPixelFormatReadsAsItsStoredValues) {
    struct Format {
        const char* what;
        int depth, colourType;
        std::string row;  // filter byte, then two pixels
        std::string chunksBefore;
        std::uint32_t first, second;
    } formats[] = {
        {"grey, 1 bit", 1, 0, "\0\x40"s, "", 0xFF000000, 0xFFFFFFFF},
        {"grey and alpha", 8, 4, "\0\x40\x80\xFF\x00"s, "", 0x80404040, 0x00FFFFFF},
        {"RGB with a gamma chunk", 8, 2, "\0\x0A\x14\x1E\xC8\x64\x32"s, chunk("gAMA", u32(45455)), 0xFF0A141E,
         0xFFC86432},
        {"palette with transparency", 8, 3, "\0\x00\x01"s, chunk("PLTE", "\xFF\0\0\0\0\xFF"s) + chunk("tRNS", "\x80"),
         0x80FF0000, 0xFF0000FF},
        {"RGBA, 16 bits", 16, 6, "\0\x12\x34\x56\x78\x9A\xBC\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x80\x01"s, "",
         0xFF12569A, 0x80FF0000},
    };
    const std::string path = tempPath("velk-format.png");
    for (const Format& f : formats) {
        writeFile(path, pngFile(2, 1, f.depth, f.colourType, deflated(f.row), f.chunksBefore));
        EXPECT_EQ(render_test::pixelsOf(*rt::PngCodec::read(path)),
                  render_test::pixelsOf(*render_test::bitmapOf(2, 1, {f.first, f.second})))
            << f.what;
    }
    std::remove(path.c_str());
}

// Images stb could decode: refused before any decoder sees them.
TEST(PngCodecTest, AnImageThatIsNotAPngIsRefusedWhateverItIsNamed) {
    const unsigned char rgb[2 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    const std::pair<const char*, std::function<int(std::string&)>> others[] = {
        {"JPEG", [&](std::string& out) { return stbi_write_jpg_to_func(appendTo, &out, 2, 2, 3, rgb, 90); }},
        {"BMP", [&](std::string& out) { return stbi_write_bmp_to_func(appendTo, &out, 2, 2, 3, rgb); }},
        {"TGA", [&](std::string& out) { return stbi_write_tga_to_func(appendTo, &out, 2, 2, 3, rgb); }},
    };
    const std::string path = tempPath("velk-map1_0_0.png");
    for (const auto& [format, write] : others) {
        std::string bytes;
        ASSERT_NE(write(bytes), 0) << format;
        writeFile(path, bytes);
        try {
            rt::PngCodec::read(path);
            ADD_FAILURE() << "a " << format << " file was decoded";
        } catch (const rt::PngError& e) {
            EXPECT_EQ(std::string(e.what()), "cannot read PNG \"" + path + "\": it is not a PNG file") << format;
        }
    }
    std::remove(path.c_str());
}

// A 1 x 1 image whose data inflates to 64 MB: refused once the one row the
// header declares is read, so the rest is never inflated into memory.
TEST(PngCodecTest, ImageDataBeyondWhatTheHeaderDeclaresIsRefusedByName) {
    const std::string path = tempPath("velk-inflation-bomb.png");
    writeFile(path, pngFile(1, 1, 8, 6, deflatedZeros(64 << 20)));
    try {
        rt::PngCodec::read(path);
        ADD_FAILURE() << "the image was accepted";
    } catch (const rt::PngError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("cannot read PNG \"" + path + "\": ", 0), 0u) << e.what();
    }
    std::remove(path.c_str());
}

}  // namespace
