#include "PngCodec.h"

#include <png.h>
#include <stb_image_write.h>
#define ZLIB_CONST  // the image data is only read
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"

namespace rt {

namespace {

constexpr int kChannels = 4;  // RGBA in memory order

// Far above any image the game shows; a larger file is not one of ours.
constexpr std::uintmax_t kLargestPng = 64 << 20;

// Tiles are 400 × 240 and the screen 800 × 480. 4096 × 4096 is far above
// any image the game shows and keeps a decode under 64 MB of pixels, where a
// small file declaring 16000 × 16000 would take gigabytes.
constexpr std::uint64_t kLargestImagePixels = 4096 * 4096;

void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::uint32_t argbFromRgba(const unsigned char* rgba) {
    return (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

void rgbaFromArgb(std::uint32_t argb, unsigned char* rgba) {
    rgba[0] = static_cast<unsigned char>(argb >> 16);
    rgba[1] = static_cast<unsigned char>(argb >> 8);
    rgba[2] = static_cast<unsigned char>(argb);
    rgba[3] = static_cast<unsigned char>(argb >> 24);
}

[[noreturn]] void failToRead(const std::string& path, const std::string& reason) {
    throw PngError("cannot read PNG " + shownPath(path) + ": " + reason);
}

// One PNG read by libpng from bytes in memory. libpng reads PNG only, and
// inflates the image data row by row into the size its header declares, so
// data beyond that is an error, never memory. It reports a failure by
// longjmp to the last jump point: each step sets its own in a function that
// holds nothing needing destruction, and answers whether it went through.
class PngReading {
public:
    explicit PngReading(const std::string& bytes) : bytes_(bytes) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (!info_) {
            png_destroy_read_struct(&png_, nullptr, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(png_, this, readBytes);
        // The size is checked by the pixel count below, which names it.
        png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        // Benign errors, such as compressed data beyond the image, are errors here.
        png_set_benign_errors(png_, 0);
        // Of the ancillary chunks only the transparency is used: text, colour
        // profiles and the rest are skipped unread, never inflated or kept, so
        // a file costs what its header and size say.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    }
    ~PngReading() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    // The size the header declares.
    bool readHeader(png_uint_32& width, png_uint_32& height) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_info(png_, info_);
        width = png_get_image_width(png_, info_);
        height = png_get_image_height(png_, info_);
        return true;
    }

    // The bytes the image data inflates to at the size the header declares:
    // per pass (Adam7's seven when interlaced), a filter byte and the packed
    // pixels of each row, at the depth and channels the file stores.
    std::uint64_t declaredDataSize() const {
        const std::uint64_t width = png_get_image_width(png_, info_), height = png_get_image_height(png_, info_);
        const std::uint64_t bitsPerPixel =
            std::uint64_t{png_get_bit_depth(png_, info_)} * png_get_channels(png_, info_);
        auto passSize = [bitsPerPixel](std::uint64_t columns, std::uint64_t rows) {
            return columns == 0 ? 0 : rows * (1 + (columns * bitsPerPixel + 7) / 8);
        };
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_ADAM7) return passSize(width, height);
        std::uint64_t size = 0;
        for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass)
            size += passSize(PNG_PASS_COLS(width, pass), PNG_PASS_ROWS(height, pass));
        return size;
    }

    // Every row as 8-bit RGBA, whatever the file stores, into the rows given:
    // one of width x 4 bytes per line of the header's height. No gamma or
    // colour conversion is asked for, so stored values come through as they are.
    bool readRgbaRows(png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != std::size_t{png_get_image_width(png_, info_)} * kChannels)
            png_error(png_, "unsupported pixel format");
        png_read_image(png_, rows);
        return true;
    }

    // Why the last step did not go through.
    const char* reason() const { return reason_; }

private:
    static void onError(png_structp png, png_const_charp message) {
        auto* self = static_cast<PngReading*>(png_get_error_ptr(png));
        std::snprintf(self->reason_, sizeof self->reason_, "%s", message);
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}
    static void readBytes(png_structp png, png_bytep out, std::size_t count) {
        auto* self = static_cast<PngReading*>(png_get_io_ptr(png));
        if (count > self->bytes_.size() - self->at_) png_error(png, "the file ends early");
        std::memcpy(out, self->bytes_.data() + self->at_, count);
        self->at_ += count;
    }

    const std::string& bytes_;
    std::size_t at_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    char reason_[200] = "unknown error";
};

bool isPng(const std::string& bytes) {
    constexpr std::size_t kSignature = 8;
    return bytes.size() >= kSignature &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) == 0;
}

// The size the header declares, checked before a pixel is decoded.
void checkDeclaredSize(const std::string& path, png_uint_32 width, png_uint_32 height) {
    if (std::uint64_t{width} * height > kLargestImagePixels)
        failToRead(path, "it declares " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels, more than the " + std::to_string(kLargestImagePixels) + " an image may have");
}

// The image data as libpng inflates it: the first run of IDAT chunks, as far
// as the file holds them.
std::vector<std::string_view> imageDataChunks(const std::string& bytes) {
    constexpr std::size_t kSignature = 8, kLengthAndType = 8, kCrc = 4;
    std::vector<std::string_view> chunks;
    for (std::size_t at = kSignature; at + kLengthAndType <= bytes.size();) {
        const std::size_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + at));
        const bool imageData = bytes.compare(at + 4, 4, "IDAT") == 0;
        if (!imageData && !chunks.empty()) break;
        if (imageData) chunks.push_back(std::string_view(bytes).substr(at + kLengthAndType, length));
        at += kLengthAndType + length + kCrc;
    }
    return chunks;
}

// How many bytes the image data inflates to, counted up to `limit`. Having
// decoded the last row, libpng inflates whatever data follows to its very end
// before it refuses it; counted first, and only up to the limit, the cost
// follows the header's size whatever the data holds. Data broken another way
// is counted up to the break and left for libpng to report.
std::uint64_t inflatedSize(const std::vector<std::string_view>& chunks, std::uint64_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    unsigned char scratch[1 << 14];
    std::uint64_t inflated = 0;
    int status = Z_OK;
    for (std::size_t i = 0; i < chunks.size() && status == Z_OK && inflated < limit; ++i) {
        stream.next_in = reinterpret_cast<const Bytef*>(chunks[i].data());
        stream.avail_in = static_cast<uInt>(chunks[i].size());
        do {
            stream.next_out = scratch;
            stream.avail_out = static_cast<uInt>(std::min<std::uint64_t>(sizeof scratch, limit - inflated));
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += static_cast<std::uint64_t>(stream.next_out - scratch);
        } while (status == Z_OK && inflated < limit && (stream.avail_in > 0 || stream.avail_out == 0));
        if (status == Z_BUF_ERROR) status = Z_OK;  // this chunk is used up
    }
    inflateEnd(&stream);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    return inflated;
}

BitmapDataPtr decode(const std::string& path, const std::string& bytes) {
    // Refused before libpng sees it: whatever else the file is, it is not ours.
    if (!isPng(bytes)) failToRead(path, "it is not a PNG file");
    PngReading reading(bytes);
    png_uint_32 width = 0, height = 0;
    if (!reading.readHeader(width, height)) failToRead(path, reading.reason());
    checkDeclaredSize(path, width, height);
    const std::uint64_t declared = reading.declaredDataSize();
    if (inflatedSize(imageDataChunks(bytes), declared + 1) > declared)
        failToRead(path, "its image data is longer than its header declares");
    const std::size_t stride = std::size_t{width} * kChannels;
    std::vector<unsigned char> rgba(stride * height);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) rows[y] = rgba.data() + y * stride;
    if (!reading.readRgbaRows(rows.data())) failToRead(path, reading.reason());
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height), true, 0);
    std::uint32_t* pixels = bitmap->pixels();
    const std::size_t count = std::size_t{width} * height;
    for (std::size_t i = 0; i < count; ++i) pixels[i] = BitmapData::premultiply(argbFromRgba(&rgba[i * kChannels]));
    return bitmap;
}

}  // namespace

BitmapDataPtr PngCodec::read(const std::string& path) {
    try {
        std::string problem;
        std::optional<std::string> bytes = RegularFile::read(path, kLargestPng, problem);
        if (!bytes) failToRead(path, problem);
        return decode(path, *bytes);
    } catch (const std::bad_alloc&) {
        failToRead(path, "out of memory");
    }
}

void PngCodec::write(const BitmapData& bitmap, const std::string& path) {
    int width = bitmap.width(), height = bitmap.height();
    if (width == 0 || height == 0) throw PngError("cannot write PNG " + shownPath(path) + ": the bitmap is empty");
    const std::uint32_t* pixels = bitmap.pixels();
    std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> rgba(count * kChannels);
    for (std::size_t i = 0; i < count; ++i) rgbaFromArgb(BitmapData::unpremultiply(pixels[i]), &rgba[i * kChannels]);
    std::string png;
    if (stbi_write_png_to_func(appendBytes, &png, width, height, kChannels, rgba.data(), width * kChannels) == 0)
        throw PngError("cannot write PNG " + shownPath(path) + ": the image cannot be encoded");
    std::string problem = RegularFile::write(path, png);
    if (!problem.empty()) throw PngError("cannot write PNG " + shownPath(path) + ": " + problem);
}

}  // namespace rt
