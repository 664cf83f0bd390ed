#include "Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "runtime/core/Environment.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

// Sizes are cached to a quarter pixel; a text that keeps changing size
// starts the cache afresh rather than letting it grow without end.
constexpr double kSizeSteps = 4;
constexpr std::size_t kMaxCachedGlyphs = 4096;

// Far above any font's size: a path that names something else is refused
// before it is read whole.
constexpr std::uintmax_t kLargestFont = 64 * 1024 * 1024;

// Where Linux distributions and FreeBSD install DejaVu Sans.
const char* const kDejaVuSansPlaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",    // Debian, Ubuntu
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",  // Fedora
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",             // Alpine, older Fedora
    "/usr/share/fonts/TTF/DejaVuSans.ttf",                // Arch
    "/usr/share/fonts/truetype/DejaVuSans.ttf",           // openSUSE
    "/usr/local/share/fonts/dejavu/DejaVuSans.ttf",       // FreeBSD
};

std::vector<unsigned char> readFile(const std::string& path, std::string& problem) {
    std::optional<std::string> bytes = RegularFile::read(path, kLargestFont, problem);
    if (!bytes) return {};
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

}  // namespace

Font::Font(const std::string& path) {
    std::string problem = "is not a TrueType font";
    data_ = readFile(path, problem);
    auto info = std::make_unique<stbtt_fontinfo>();
    int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || stbtt_InitFont(info.get(), data_.data(), offset) == 0) {
        trace("Font: cannot load \"" + path + "\" (" + problem + "); text will not be drawn");
        data_.clear();
        return;
    }
    info_ = std::move(info);
}

Font::~Font() = default;

Font& Font::defaultFont() {
    static Font font(defaultPath());
    return font;
}

std::string Font::defaultPath() {
    const std::string chosen = Environment::setting("VELK_FONT", "");
    if (!chosen.empty()) return chosen;
    for (const char* place : kDejaVuSansPlaces) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) return place;
    }
    return kDejaVuSansPlaces[0];
}

double Font::scaleFor(double size) const {
    return isLoaded() ? stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(size)) : 0.0;
}

Font::VerticalMetrics Font::verticalMetrics() const {
    VerticalMetrics m;
    if (isLoaded()) stbtt_GetFontVMetrics(info_.get(), &m.ascent, &m.descent, &m.lineGap);
    return m;
}

double Font::ascent(double size) const { return verticalMetrics().ascent * scaleFor(size); }


double Font::lineHeight(double size) const {
    VerticalMetrics m = verticalMetrics();
    return (m.ascent - m.descent + m.lineGap) * scaleFor(size);
}

double Font::advance(char32_t codePoint, double size) const {
    if (!isLoaded()) return 0;
    int advance = 0, leftBearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codePoint), &advance, &leftBearing);
    return advance * scaleFor(size);
}

const Font::Glyph* Font::glyph(char32_t codePoint, double pixelSize) {
    if (!isLoaded() || !(pixelSize > 0)) return nullptr;
    auto steps = static_cast<std::uint64_t>(std::lround(std::min(pixelSize, 4096.0) * kSizeSteps));
    std::uint64_t key = (steps << 32) | codePoint;
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second.get();
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
    auto made = rasterize(codePoint, static_cast<double>(steps) / kSizeSteps);
    return glyphs_.emplace(key, std::move(made)).first->second.get();
}

std::unique_ptr<Font::Glyph> Font::rasterize(char32_t codePoint, double pixelSize) const {
    int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
    auto scale = static_cast<float>(scaleFor(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), index, scale, scale, &x0, &y0, &x1, &y1);
    int width = std::max(x1 - x0, 0), height = std::max(y1 - y0, 0);
    auto glyph = std::make_unique<Glyph>(width, height, x0, y0);
    if (width == 0 || height == 0) return glyph;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), width, height, width, scale, scale, index);
    std::uint32_t* pixels = glyph->image.pixels();
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i] = coverage[i] * 0x01010101u;
    return glyph;
}

}  // namespace rt
