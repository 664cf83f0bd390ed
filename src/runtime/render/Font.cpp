#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "runtime/core/Environment.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"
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

// No real glyph reaches this far from its origin (DejaVu Sans' farthest is
// under 2 em): a damaged outline that does draws nothing rather than asking
// for an image of any size.
constexpr FT_Pos kFarthestReachEms = 4;

// Where Linux distributions and FreeBSD install DejaVu Sans (CMakeLists.txt
// looks in the same places for the font it installs).
const char* const kDejaVuSansPlaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",    // Debian, Ubuntu
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",  // Fedora
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",             // Alpine, older Fedora
    "/usr/share/fonts/TTF/DejaVuSans.ttf",                // Arch
    "/usr/share/fonts/truetype/DejaVuSans.ttf",           // openSUSE
    "/usr/local/share/fonts/dejavu/DejaVuSans.ttf",       // FreeBSD
};

std::string& installedPath() {
    static std::string path;
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A big-endian number of `bytes` bytes at `at`; the caller keeps it inside the data.
std::uint64_t bigEndian(const std::vector<unsigned char>& data, std::uint64_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | data[at + i];
    return value;
}

bool isSfntVersion(std::uint64_t tag) {
    return tag == 0x00010000 || tag == 0x74727565 /* true */ || tag == 0x4F54544F /* OTTO */;
}

// FreeType leaves out a table that passes the end of the file and loads the
// rest, so a font cut short could load and draw nothing. The table directory
// of the first font is checked here: the table that passes the end, or empty.
std::string tableCutShort(const std::vector<unsigned char>& data) {
    const std::uint64_t size = data.size();
    std::uint64_t start = 0;
    if (size >= 16 && bigEndian(data, 0, 4) == 0x74746366 /* ttcf */) start = bigEndian(data, 12, 4);
    if (size < 12 || start > size - 12 || !isSfntVersion(bigEndian(data, start, 4))) return {};
    const std::uint64_t tables = bigEndian(data, start + 4, 2);
    if (start + 12 + 16 * tables > size) return "directory";
    for (std::uint64_t record = start + 12; record < start + 12 + 16 * tables; record += 16) {
        if (bigEndian(data, record + 8, 4) + bigEndian(data, record + 12, 4) <= size) continue;
        return std::string(data.begin() + static_cast<std::ptrdiff_t>(record),
                           data.begin() + static_cast<std::ptrdiff_t>(record + 4));
    }
    return {};
}

// The glyph at `index` in font units, when it loads as an outline.
bool loadsOutline(FT_Face face, FT_UInt index) {
    return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// FreeType opens a font whose glyf or maxp table is renamed or empty, with no
// error, and finds no glyph or only empty ones: it would draw no text. The
// first letter or digit without an outline, as a problem; empty where none.
std::string missingOutline(FT_Face face) {
    for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")) {
        const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
        if (index != 0 && loadsOutline(face, index) && face->glyph->outline.n_points > 0) continue;
        const char* kind = c >= '0' && c <= '9' ? "digit" : "letter";
        return std::string("has no outline for the ") + kind + " \"" + c + "\"";
    }
    return {};
}

std::string freeTypeProblem(FT_Error error) {
    if (error == FT_Err_Unknown_File_Format) return "is not a TrueType font";
    const char* text = FT_Error_String(error);  // null unless FreeType was built with its messages
    return "is damaged or not a font (" + (text ? std::string(text) : "FreeType error " + std::to_string(error)) + ")";
}

int floorPixel(FT_Pos v) { return static_cast<int>(std::floor(static_cast<double>(v) / 64)); }
int ceilPixel(FT_Pos v) { return static_cast<int>(std::ceil(static_cast<double>(v) / 64)); }

}  // namespace

void Font::LibraryRelease::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void Font::FaceRelease::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

Font::Font(const std::string& path) {
    std::string problem;
    std::optional<std::string> bytes = RegularFile::read(path, kLargestFont, problem);
    if (bytes) data_.assign(bytes->begin(), bytes->end());
    if (bytes && load(problem)) return;
    Trace::warn("font " + shownPath(path) + " " + problem + "; it is not used");
    library_.reset();
    data_.clear();
}

Font::~Font() = default;

bool Font::load(std::string& problem) {
    if (std::string table = tableCutShort(data_); !table.empty()) {
        problem = "is cut short (its table " + table + " passes the end of the file)";
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Error error = FT_Init_FreeType(&library)) {
        problem = "cannot be read (FreeType error " + std::to_string(error) + ")";
        return false;
    }
    library_.reset(library);
    FT_Face opened = nullptr;
    FT_Error error = FT_New_Memory_Face(library, data_.data(), static_cast<FT_Long>(data_.size()), 0, &opened);
    if (error) {
        problem = freeTypeProblem(error);
        return false;
    }
    std::unique_ptr<FT_FaceRec_, FaceRelease> face(opened);
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(opened, FT_SFNT_HHEA));
    if (!FT_IS_SFNT(opened) || !FT_IS_SCALABLE(opened) || !hhea || opened->units_per_EM == 0) {
        problem = "is not a TrueType font";
        return false;
    }
    if (std::string missing = missingOutline(opened); !missing.empty()) {
        problem = missing;
        return false;
    }
    metrics_ = VerticalMetrics{hhea->Ascender, hhea->Descender, hhea->Line_Gap};
    face_ = std::move(face);
    return true;
}

Font& Font::defaultFont() {
    static std::unique_ptr<Font> font = firstLoaded(defaultPaths());
    return *font;
}

std::vector<std::string> Font::defaultPaths() {
    std::vector<std::string> paths;
    const std::string chosen = Environment::setting("VELK_FONT", "");
    if (!chosen.empty()) paths.push_back(chosen);
    if (isRegularFile(installedPath())) paths.push_back(installedPath());
    for (const char* place : kDejaVuSansPlaces)
        if (isRegularFile(place)) paths.emplace_back(place);
    return paths;
}

void Font::setInstalledPath(std::string path) { installedPath() = std::move(path); }

std::unique_ptr<Font> Font::firstLoaded(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        auto font = std::make_unique<Font>(path);
        if (font->isLoaded()) return font;
    }
    Trace::warn("no DejaVu Sans font could be loaded (VELK_FONT names one); text will not be drawn");
    return std::unique_ptr<Font>(new Font());
}

// In single precision, as the skins' text fields were measured.
double Font::scaleFor(double size) const {
    return isLoaded() ? static_cast<float>(size) / static_cast<float>(face_->units_per_EM) : 0.0;
}

double Font::ascent(double size) const { return metrics_.ascent * scaleFor(size); }

double Font::lineHeight(double size) const {
    return (metrics_.ascent - metrics_.descent + metrics_.lineGap) * scaleFor(size);
}

double Font::advance(char32_t codePoint, double size) const {
    if (!isLoaded()) return 0;
    FT_Fixed advance = 0;
    FT_UInt index = FT_Get_Char_Index(face_.get(), codePoint);
    if (FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<double>(advance) * scaleFor(size);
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

// The outline is loaded in font units, unhinted, and scaled here: FreeType
// would round a fractional size to whole pixels per em.
std::unique_ptr<Font::Glyph> Font::rasterize(char32_t codePoint, double pixelSize) const {
    FT_Face face = face_.get();
    auto nothing = [] { return std::make_unique<Glyph>(0, 0, 0, 0); };
    if (!loadsOutline(face, FT_Get_Char_Index(face, codePoint))) return nothing();
    FT_Outline& outline = face->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const FT_Pos reach = kFarthestReachEms * face->units_per_EM;
    if (std::max({-box.xMin, -box.yMin, box.xMax, box.yMax}) > reach) return nothing();

    const auto toPixels = static_cast<FT_Fixed>(std::lround(scaleFor(pixelSize) * 64 * 65536));  // 26.6, in 16.16
    const FT_Matrix scale{toPixels, 0, 0, toPixels};
    FT_Outline_Transform(&outline, &scale);
    FT_Outline_Get_CBox(&outline, &box);
    const int left = floorPixel(box.xMin), bottom = floorPixel(box.yMin);
    const int width = ceilPixel(box.xMax) - left, height = ceilPixel(box.yMax) - bottom;
    auto glyph = std::make_unique<Glyph>(width, height, left, -(bottom + height));
    if (width == 0 || height == 0) return glyph;

    FT_Outline_Translate(&outline, -64 * static_cast<FT_Pos>(left), -64 * static_cast<FT_Pos>(bottom));
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = width;  // top row first
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library_.get(), &outline, &bitmap) != 0) return nothing();
    std::uint32_t* pixels = glyph->image.pixels();
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i] = coverage[i] * 0x01010101u;
    return glyph;
}

}  // namespace rt
