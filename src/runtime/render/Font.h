#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"

struct stbtt_fontinfo;

namespace rt {

// A TrueType font. A font that cannot be read says so once in the trace log
// and then measures as empty and draws nothing.
class Font {
public:
    // One rasterised glyph: white, its coverage in every premultiplied channel.
    struct Glyph {
        Glyph(int width, int height, int leftOffset, int topOffset)
            : image(width, height, true, 0), left(leftOffset), top(topOffset) {}

        BitmapData image;
        int left;  // from the pen position to the image's left edge, in pixels
        int top;   // from the baseline to the image's top edge (negative above it)
    };

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans, the font the skins' text fields are laid out for, loaded
    // on first use from defaultPath().
    static Font& defaultFont();
    // The setting VELK_FONT, else the first of the usual places of DejaVu
    // Sans that has it (else the first of them, which then fails to load).
    static std::string defaultPath();

    bool isLoaded() const { return info_ != nullptr; }

    // Metrics for an em size, in the same units as the size.
    double ascent(double size) const;
    double lineHeight(double size) const;
    double advance(char32_t codePoint, double size) const;

    // The glyph at a pixel size (to the nearest quarter pixel), cached per
    // size. Null when the font is not loaded. Valid until the next call.
    const Glyph* glyph(char32_t codePoint, double pixelSize);

private:
    struct VerticalMetrics {
        int ascent = 0;
        int descent = 0;  // negative: font units grow upward
        int lineGap = 0;
    };

    double scaleFor(double size) const;
    VerticalMetrics verticalMetrics() const;
    std::unique_ptr<Glyph> rasterize(char32_t codePoint, double pixelSize) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> glyphs_;
};

}  // namespace rt
