#include "PngCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/RegularFile.h"

namespace rt {

namespace {

constexpr int kChannels = 4;  // RGBA in memory order

// Far above any image the game shows; a larger file is not one of ours.
constexpr std::uintmax_t kLargestPng = 64 << 20;

// Tiles are 400 × 240 and the screen 800 × 480. 4096 × 4096 is far above
// any image the game shows and keeps a decode under 64 MB of pixels, where a
// small file declaring 16000 × 16000 would take gigabytes.
constexpr std::uint64_t kLargestImagePixels = 4096 * 4096;

struct StbiFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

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
    throw PngError("cannot read PNG \"" + path + "\": " + reason);
}

std::string stbReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

// The size the header declares, checked before a pixel is decoded.
void checkDeclaredSize(const std::string& path, const std::string& bytes) {
    int width = 0, height = 0, channelsInFile = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channelsInFile))
        failToRead(path, stbReason());
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kLargestImagePixels)
        failToRead(path, "it declares " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels, more than the " + std::to_string(kLargestImagePixels) + " an image may have");
}

BitmapDataPtr decode(const std::string& path, const std::string& bytes) {
    checkDeclaredSize(path, bytes);
    int width = 0, height = 0, channelsInFile = 0;
    std::unique_ptr<unsigned char, StbiFree> rgba(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                                        static_cast<int>(bytes.size()), &width, &height,
                                                                        &channelsInFile, kChannels));
    if (!rgba) failToRead(path, stbReason());
    auto bitmap = std::make_shared<BitmapData>(width, height, true, 0);
    std::uint32_t* pixels = bitmap->pixels();
    std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) pixels[i] = BitmapData::premultiply(argbFromRgba(rgba.get() + i * kChannels));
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
    if (width == 0 || height == 0) throw PngError("cannot write PNG \"" + path + "\": the bitmap is empty");
    const std::uint32_t* pixels = bitmap.pixels();
    std::size_t count = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> rgba(count * kChannels);
    for (std::size_t i = 0; i < count; ++i) rgbaFromArgb(BitmapData::unpremultiply(pixels[i]), &rgba[i * kChannels]);
    std::string png;
    if (stbi_write_png_to_func(appendBytes, &png, width, height, kChannels, rgba.data(), width * kChannels) == 0)
        throw PngError("cannot write PNG \"" + path + "\": the image cannot be encoded");
    std::string problem = RegularFile::write(path, png);
    if (!problem.empty()) throw PngError("cannot write PNG \"" + path + "\": " + problem);
}

}  // namespace rt
