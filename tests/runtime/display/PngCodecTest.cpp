/*
 * Tests PngCodec on files in the gtest temp directory: round trips through write and read,
 * PngError messages that name the path, and refusal of files whose header or image data exceeds
 * the limits. Crafted files are built with the fixture helpers chunk, u32 and pngFile, with image
 * data deflated by zlib here; non-PNG images come from the stb writers. Several tests compare
 * exact error texts, so any change to PngCodec's messages has to be matched here.
 */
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

#include "fixtures/PngFiles.h"
#include "runtime/core/Crc32.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/PixelGrid.h"

namespace {

using namespace std::string_literals;
using fixtures::chunk;
using fixtures::pngFile;
using fixtures::u32;

// Plain concatenation relies on gtest's TempDir ending in a path separator.
std::string tempPath(const std::string& name) { return ::testing::TempDir() + name; }

// An ASSERT inside a void helper only returns from the helper, so the calling test goes on after a
// failed open.
void writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Stores value big-endian, as PNG does, in the four bytes starting at `at`; the string must
// already be at least at + 4 long.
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
    // Offsets from the file start: 8 signature bytes plus the 4-byte length put the IHDR type at
    // 12, width at 16, height at 20, and the CRC at 29, after 13 bytes of header data.
    constexpr std::size_t kHeaderType = 12, kHeaderData = 16, kHeaderCrc = 29;  // after the signature
    putU32(png, kHeaderData, width);
    putU32(png, kHeaderData + 4, height);
    // The CRC covers the type and data, bytes 12 to 28, so the edited header keeps a valid
    // checksum and only the size check can refuse it.
    putU32(png, kHeaderCrc, rt::crc32(png.substr(kHeaderType, kHeaderCrc - kHeaderType)));
    return png;
}

// compressBound gives room for the worst case, and the string is then shrunk to the length
// compress actually wrote.
std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    out.resize(size);
    return out;
}

// Callback for stb's *_to_func writers: appends each block of encoded bytes to the std::string
// passed as context.
void appendTo(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); }

// Alphas of 0x00, 0x01 and 0x80 must come back with their colour bytes unchanged, for example
// white at alpha 1. That only holds if colour is stored straight rather than premultiplied.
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

    // A bitmap created without transparency reads back opaque: the zero alpha of its fill comes
    // back as FF.
    rt::BitmapData opaque(2, 1, false, 0x00ABCDEF);
    rt::PngCodec::write(opaque, path);
    EXPECT_EQ(rt::PngCodec::read(path)->getPixel32(1, 0), 0xFFABCDEFu);
    std::remove(path.c_str());
}

TEST(PngCodecTest, MissingOrBrokenFilesAreClearErrors) {
    std::string garbage = tempPath("velk-garbage.png");
    // The file starts with the PNG signature, so the failure comes from decoding and not from the
    // signature check.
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
    // A missing directory gives PngError, while a disposed bitmap gives the separate
    // DisposedBitmapError.
    EXPECT_THROW(rt::PngCodec::write(bitmap, tempPath("no-such-dir/out.png")), rt::PngError);
    bitmap.dispose();
    EXPECT_THROW(rt::PngCodec::write(bitmap, tempPath("velk-disposed.png")), rt::DisposedBitmapError);
}

// Refused from the header, so the pixels are never allocated: under the
// sanitizers an attempt at gigabytes would fail the run.
TEST(PngCodecTest, AnImageDeclaringMorePixelsThanAnyTheGameShowsIsRefusedByName) {
    // The cap is 16777216 = 4096 x 4096 pixels. 4097 x 4096 is one row over it, and 2 x 16777216
    // is over it through a single long side.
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
    // Each case is a 2 x 1 image. row holds filter byte 0 followed by the raw samples, and first
    // and second are the ARGB values read must return.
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
        // chunksBefore supplies the gAMA, PLTE or tRNS chunks a format needs; the gamma case must
        // still read its stored bytes unchanged.
        writeFile(path, pngFile(2, 1, f.depth, f.colourType, {deflated(f.row)}, f.chunksBefore));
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
    // The name ends in .png, so refusal has to come from the content, not from the extension.
    const std::string path = tempPath("velk-map1_0_0.png");
    for (const auto& [format, write] : others) {
        std::string bytes;
        // The stb writers return 0 on failure, so a non-zero result means bytes were produced.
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

// pngFile takes one chunk per element, so joining the pieces puts them all in a single chunk.
std::string joined(const std::vector<std::string>& parts) {
    std::string whole;
    for (const std::string& part : parts) whole += part;
    return whole;
}

// Why the file is refused; empty when it decodes.
std::string refusalOf(const std::string& path) {
    try {
        rt::PngCodec::read(path);
        return "";
    } catch (const rt::PngError& e) {
        return e.what();
    }
}

// Images whose data inflates past the size their header declares: refused
// once that size is passed, so the rest is never inflated (the gigabyte
// would take seconds).
TEST(PngCodecTest, ImageDataBeyondWhatTheHeaderDeclaresIsRefusedByName) {
    // Each case writes zero rows of exactly the declared size, followed by extra zeros that
    // inflate to the given megabytes. One case keeps the excess in a separate chunk, so the count
    // must carry over from chunk to chunk.
    const struct Bomb {
        const char* what;
        std::uint32_t width, height;
        bool interlaced;
        std::size_t megabytes;
        bool inASecondChunk;
    } bombs[] = {
        {"64 MB after a 1 x 1 image", 1, 1, false, 64, false},
        {"1 GB after a 1 x 1 image", 1, 1, false, 1024, false},
        {"64 MB in a chunk after the rows", 400, 240, false, 64, true},
        {"64 MB after an interlaced image", 9, 9, true, 64, false},
    };
    const std::string path = tempPath("velk-inflation-bomb.png");
    for (const Bomb& b : bombs) {
        // 32 bits per pixel matches the depth 8, colour type 6 (RGBA) given to pngFile below;
        // rowBytes also sizes interlaced data pass by pass.
        const std::string rows(fixtures::rowBytes(b.width, b.height, 32, b.interlaced), '\0');
        const std::vector<std::string> parts = fixtures::deflatedWithZeros(rows, b.megabytes);
        writeFile(path, pngFile(b.width, b.height, 8, 6, b.inASecondChunk ? parts : std::vector{joined(parts)}, "",
                                b.interlaced));
        EXPECT_EQ(refusalOf(path),
                  "cannot read PNG \"" + path + "\": its image data is longer than its header declares")
            << b.what;
    }
    std::remove(path.c_str());
}

// The size is counted per format and, when interlaced, per pass, passes
// without columns or rows included: data of exactly that size decodes, one
// byte more is refused.
TEST(PngCodecTest, ImageDataOfTheDeclaredSizeDecodesAndOneByteMoreIsRefused) {
    // bitsPerPixel must agree with depth and colour type: 8-bit RGBA is 32, 1-bit grey is 1,
    // 16-bit RGBA is 64, 2-bit palette is 2, 8-bit grey and alpha is 16, 8-bit RGB is 24.
    const struct Format {
        const char* what;
        std::uint32_t width, height;
        int depth, colourType, bitsPerPixel;
        bool interlaced;
        std::string chunksBefore;
    } formats[] = {
        {"RGBA", 400, 240, 8, 6, 32, false, ""},
        {"grey, 1 bit", 13, 3, 1, 0, 1, false, ""},
        {"RGBA, 16 bits, interlaced", 9, 9, 16, 6, 64, true, ""},
        {"palette, 2 bits, interlaced", 11, 6, 2, 3, 2, true, chunk("PLTE", "\xFF\0\0"s)},
        {"grey and alpha, interlaced, one column", 1, 9, 8, 4, 16, true, ""},
        {"RGB, interlaced, one row", 9, 1, 8, 2, 24, true, ""},
        {"grey, interlaced, one pixel", 1, 1, 8, 0, 8, true, ""},
    };
    const std::string path = tempPath("velk-exact.png");
    for (const Format& f : formats) {
        const std::string rows(fixtures::rowBytes(f.width, f.height, f.bitsPerPixel, f.interlaced), '\0');
        // The rows in two chunks: the count goes on from one to the next.
        writeFile(path, pngFile(f.width, f.height, f.depth, f.colourType, fixtures::deflatedWithZeros(rows, 0),
                                f.chunksBefore, f.interlaced));
        EXPECT_EQ(refusalOf(path), "") << f.what;
        // The extra zero byte is added before deflating, and the result is joined into one chunk,
        // so this file differs from the accepted one only by that byte.
        writeFile(path, pngFile(f.width, f.height, f.depth, f.colourType,
                                {joined(fixtures::deflatedWithZeros(rows + '\0', 0))}, f.chunksBefore, f.interlaced));
        EXPECT_EQ(refusalOf(path),
                  "cannot read PNG \"" + path + "\": its image data is longer than its header declares")
            << f.what;
    }
    std::remove(path.c_str());
}

// Text and other ancillary chunks are skipped unread: a tile with the small
// texts painting programs write draws as without them, and neither large nor
// broken compressed chunks are inflated (a hundred 7 MB texts cost seconds).
TEST(PngCodecTest, TextAndOtherAncillaryChunksAreSkippedUnread) {
    // Two rows of a 4 x 2 RGBA image, each a zero filter byte and sixteen 0x7F bytes, deflated
    // together.
    const std::string row = "\0"s + std::string(4 * 4, '\x7F'), imageData = deflated(row + row);
    // A compressed text that inflates to about 7 MB of zeros, reused in each of the hundred zTXt
    // chunks below.
    const std::string compressedText = joined(fixtures::deflatedWithZeros("", 7));
    std::string largeTexts;
    // zTXt data is the keyword, its terminating zero byte, the compression method byte 0, and then
    // the deflate stream.
    for (int i = 0; i < 100; ++i) largeTexts += chunk("zTXt", "Comment\0\0"s + compressedText);
    // The leading zero byte serves as the compression method, so only the stream after it is
    // broken.
    const std::string notDeflate = "\0this is not deflate data"s;
    const struct Chunks {
        const char* what;
        std::string before;
    } tiles[] = {
        {"small texts as painting programs write them",
         chunk("tEXt", "Software\0GIMP 2.10"s) + chunk("zTXt", "Comment\0\0"s + deflated("drawn by hand")) +
             chunk("iTXt", "Title\0\1\0en\0Title\0"s + deflated("Moon base"))},
        {"a hundred texts each inflating to 7 MB", largeTexts},
        {"compressed chunks whose data does not inflate",
         chunk("zTXt", "Comment\0"s + notDeflate) + chunk("iTXt", "Title\0\1\0en\0"s + notDeflate) +
             chunk("iCCP", "Profile\0"s + notDeflate)},
    };
    const std::string plainPath = tempPath("velk-plain.png"), path = tempPath("velk-texts.png");
    writeFile(plainPath, pngFile(4, 2, 8, 6, {imageData}));
    // Pixels of the tile without extra chunks, the reference every variant must match.
    const std::vector<std::uint32_t> plain = render_test::pixelsOf(*rt::PngCodec::read(plainPath));
    for (const Chunks& tile : tiles) {
        writeFile(path, pngFile(4, 2, 8, 6, {imageData}, tile.before));
        // A PngError is turned into a named failure instead of ending the test, so each variant is
        // reported on its own.
        try {
            EXPECT_EQ(render_test::pixelsOf(*rt::PngCodec::read(path)), plain) << tile.what;
        } catch (const rt::PngError& e) {
            ADD_FAILURE() << tile.what << ": " << e.what();
        }
    }
    std::remove(plainPath.c_str());
    std::remove(path.c_str());
}

}  // namespace
