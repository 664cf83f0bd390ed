/*
 * Reads a PNG file into a new BitmapData and writes a BitmapData back out as a PNG, using
 * stb_image for both directions. A read opens the path as a regular file only, decodes it to RGBA
 * bytes and converts each pixel to premultiplied ARGB. A write unpremultiplies each pixel back
 * into RGBA bytes. Every failure throws PngError naming the path.
 */
#include "PngCodec.h"

#include <fcntl.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace rt {

namespace {

// stb is always asked for four channels, whatever the file holds, so the decoded buffer is always
// width × 4 bytes per row.
constexpr int kChannels = 4;  // RGBA in memory order

struct StbiFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Paths come from outside: only a regular file is read, so a FIFO or a device
// can neither block nor feed the decoder. Checked on the open descriptor, so
// the path cannot be swapped between the check and the read.
std::unique_ptr<std::FILE, FileClose> openRegularFile(const std::string& path) {
    // O_NONBLOCK lets the open of a FIFO with no writer return at once instead of hanging.
    // O_NOCTTY keeps a terminal from becoming the controlling terminal.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw PngError("cannot read PNG \"" + path + "\": no such file or no access");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw PngError("cannot read PNG \"" + path + "\": not a regular file");
    }
    // Once fdopen succeeds, the FILE owns the descriptor and fclose closes it. On failure the
    // descriptor is still ours, so it is closed by hand.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        throw PngError("cannot read PNG \"" + path + "\": cannot open");
    }
    return std::unique_ptr<std::FILE, FileClose>(file);
}

std::uint32_t argbFromRgba(const unsigned char* rgba) {
    // stb's byte order is R, G, B, A; the pixel word packs alpha in the top byte, then red, green
    // and blue.
    return (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) | (std::uint32_t{rgba[1]} << 8) | rgba[2];
}

void rgbaFromArgb(std::uint32_t argb, unsigned char* rgba) {
    rgba[0] = static_cast<unsigned char>(argb >> 16);
    rgba[1] = static_cast<unsigned char>(argb >> 8);
    rgba[2] = static_cast<unsigned char>(argb);
    rgba[3] = static_cast<unsigned char>(argb >> 24);
}

}  // namespace

BitmapDataPtr PngCodec::read(const std::string& path) {
    int width = 0, height = 0, channelsInFile = 0;
    auto file = openRegularFile(path);
    std::unique_ptr<unsigned char, StbiFree> rgba(
        stbi_load_from_file(file.get(), &width, &height, &channelsInFile, kChannels));
    if (!rgba) {
        const char* reason = stbi_failure_reason();
        throw PngError("cannot read PNG \"" + path + "\": " + (reason ? reason : "unknown error"));
    }
    // Every pixel is overwritten below, so the fill value never shows.
    auto bitmap = std::make_shared<BitmapData>(width, height, true, 0);
    std::uint32_t* pixels = bitmap->pixels();
    // The product is taken in size_t so that a large width × height cannot overflow int.
    std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) pixels[i] = BitmapData::premultiply(argbFromRgba(rgba.get() + i * kChannels));
    return bitmap;
}

void PngCodec::write(const BitmapData& bitmap, const std::string& path) {
    int width = bitmap.width(), height = bitmap.height();
    // An empty bitmap is rejected before stb is called.
    if (width == 0 || height == 0) throw PngError("cannot write PNG \"" + path + "\": the bitmap is empty");
    const std::uint32_t* pixels = bitmap.pixels();
    std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> rgba(count * kChannels);
    for (std::size_t i = 0; i < count; ++i) rgbaFromArgb(BitmapData::unpremultiply(pixels[i]), &rgba[i * kChannels]);
    // The row stride is in bytes, width × 4. stbi_write_png returns 0 on failure.
    if (stbi_write_png(path.c_str(), width, height, kChannels, rgba.data(), width * kChannels) == 0)
        throw PngError("cannot write PNG \"" + path + "\"");
}

}  // namespace rt
