#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/BitmapData.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace rt {

// A TrueType font, read through FreeType, which checks every offset the file
// holds. A file that cannot be read, is cut short, is not a font or lacks the
// outline of a basic Latin letter or digit is refused by name on standard
// error; the font then measures as empty and draws nothing. A glyph that
// fails to load draws nothing.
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

    // DejaVu Sans, the font the skins' text fields are laid out for: the
    // first of defaultPaths() that loads, on first use. When none does, the
    // game says so on standard error and draws no text.
    static Font& defaultFont();
    // Where DejaVu Sans is looked for, in order: the setting VELK_FONT, then
    // the installed tree's font, then the usual system places that have it.
    static std::vector<std::string> defaultPaths();
    // The font an installed tree brings, given by the start-up before the
    // default font is first used; empty where there is none.
    static void setInstalledPath(std::string path);
    // The first of `paths` that loads; an empty font when none does.
    static std::unique_ptr<Font> firstLoaded(const std::vector<std::string>& paths);

    bool isLoaded() const { return face_ != nullptr; }

    // Metrics for an em size, in the same units as the size.
    double ascent(double size) const;
    double lineHeight(double size) const;
    double advance(char32_t codePoint, double size) const;

    // The glyph at a pixel size (to the nearest quarter pixel), cached per
    // size. Null when the font is not loaded. Valid until the next call.
    const Glyph* glyph(char32_t codePoint, double pixelSize);

private:
    struct LibraryRelease {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceRelease {
        void operator()(FT_FaceRec_* face) const;
    };
    // From the hhea table, in font units.
    struct VerticalMetrics {
        int ascent = 0;
        int descent = 0;  // negative: font units grow upward
        int lineGap = 0;
    };

    Font() = default;

    bool load(std::string& problem);
    double scaleFor(double size) const;
    std::unique_ptr<Glyph> rasterize(char32_t codePoint, double pixelSize) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<FT_LibraryRec_, LibraryRelease> library_;
    std::unique_ptr<FT_FaceRec_, FaceRelease> face_;
    VerticalMetrics metrics_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> glyphs_;
};

}  // namespace rt
