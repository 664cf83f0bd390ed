/*
 * Rasterises every frame of every ImgCtn child through TextureArray::makeFrames and checks that
 * each frame has visible pixels and is no larger than kLargestSide. It prints and records the
 * library load time, the rasterising time and the textures' total size at four bytes a pixel. When
 * VELK_CONTENT_SHEETS names a directory, writeSheet lays each clip's frames out as a grid PNG
 * there. blit copies pixels onto the sheet, scaled up for small art, and each cell gets a red
 * cross at its registration point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "game/display/TextureArray.h"
#include "runtime/display/PngCodec.h"

// Every child of the image container rasterised as the preloader does it.
// Reports how long that takes and how much the textures weigh; with
// VELK_CONTENT_SHEETS=DIR it also writes one contact sheet a frame set into
// DIR, to look at the art.
namespace {

using Clock = std::chrono::steady_clock;

// No frame of the art reaches this far: past it, geometry has run away.
constexpr int kLargestSide = 900;
// Frames per row on a contact sheet; a clip with fewer frames gets a narrower sheet.
constexpr int kSheetColumns = 12;
constexpr double kSmallArt = 80;  // drawn three times as large on a sheet
constexpr std::uint32_t kSheetBackground = 0xFFD8D8D8;
constexpr std::uint32_t kSheetAlternate = 0xFFC8C8C8;
constexpr std::uint32_t kRegistrationMark = 0xFFFF0000;

// Only alpha above 0x20 counts as visible, so near-transparent pixels on their own leave a frame
// blank.
bool hasVisiblePixel(const rt::BitmapData& bitmap) {
    const std::uint32_t* pixels = bitmap.pixels();
    const std::size_t count = static_cast<std::size_t>(bitmap.width()) * bitmap.height();
    return std::any_of(pixels, pixels + count, [](std::uint32_t argb) { return (argb >> 24) > 0x20; });
}

std::size_t bytesOf(const std::vector<game::TexturePtr>& textures) {
    std::size_t bytes = 0;
    for (const game::TexturePtr& t : textures) bytes += static_cast<std::size_t>(t->width()) * t->height() * 4;
    return bytes;
}

// Each pixel with alpha above 0x80 becomes an opaque zoom-by-zoom square; fainter pixels leave the
// sheet's background showing.
void blit(const rt::BitmapData& from, rt::BitmapData& sheet, int left, int top, int zoom) {
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const std::uint32_t argb = from.getPixel32(x, y);
            if ((argb >> 24) > 0x80)
                sheet.fillRect(rt::Rectangle(left + x * zoom, top + y * zoom, zoom, zoom), argb | 0xFF000000u);
        }
}

// The frames side by side in reading order, each cell with its registration point marked.
void writeSheet(const std::string& name, const std::vector<game::TexturePtr>& frames, const std::filesystem::path& dir) {
    // Forms the union of every frame's box relative to the registration point, starting from the
    // origin's own pixel. All cells therefore share one size and one origin.
    double left = 0, top = 0, right = 1, bottom = 1;
    for (const game::TexturePtr& t : frames) {
        left = std::min(left, t->x);
        top = std::min(top, t->y);
        right = std::max(right, t->x + t->width());
        bottom = std::max(bottom, t->y + t->height());
    }
    // Art less than 80 px tall is drawn three times as large.
    const int zoom = bottom - top < kSmallArt ? 3 : 1;
    // The extra 4 px leaves a 2 px margin on each side of the art.
    const int cellW = static_cast<int>(right - left) * zoom + 4;
    const int cellH = static_cast<int>(bottom - top) * zoom + 4;
    const int columns = std::min<int>(kSheetColumns, static_cast<int>(frames.size()));
    // Rounds up: for example, 30 frames in 12 columns need 3 rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    rt::BitmapData sheet(cellW * columns, cellH * rows, false, kSheetBackground);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int cx = static_cast<int>(i) % columns * cellW;
        const int cy = static_cast<int>(i) / columns * cellH;
        // Alternate cells are shaded in a checkerboard so the cell borders show.
        if ((i / columns + i % columns) % 2) sheet.fillRect(rt::Rectangle(cx, cy, cellW, cellH), kSheetAlternate);
        // The registration point in sheet pixels: the cell corner plus the margin, moved right by
        // -left times zoom.
        const int ox = cx + 2 - static_cast<int>(left) * zoom;
        const int oy = cy + 2 - static_cast<int>(top) * zoom;
        blit(*frames[i], sheet, ox + static_cast<int>(frames[i]->x) * zoom, oy + static_cast<int>(frames[i]->y) * zoom,
             zoom);
        // A 5 px cross centred on the registration point.
        for (int d = -2; d <= 2; ++d) {
            sheet.setPixel32(ox + d, oy, kRegistrationMark);
            sheet.setPixel32(ox, oy + d, kRegistrationMark);
        }
    }
    rt::PngCodec::write(sheet, (dir / (name + ".png")).string());
}

TEST(ImageRasterTest, EveryFrameOfTheImageContainerRasterisesToVisibleArt) {
    const Clock::time_point loadStart = Clock::now();
    // A separate fresh load, done only to time it; the tests themselves use the library that
    // content::library() loads once.
    content::loadLibrary();
    const double loadMs = std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    auto container = content::make("ImgCtn");
    ASSERT_TRUE(container) << "the library has no ImgCtn";
    const char* sheets = std::getenv("VELK_CONTENT_SHEETS");

    const int images = container->numChildren();
    std::size_t bytes = 0;
    int frames = 0;
    Clock::duration spent{};
    for (int i = images - 1; i >= 0; --i) {
        auto clip = container->getChildAt<rt::MovieClip>(i);
        ASSERT_TRUE(clip) << "child " << i << " of ImgCtn is not a MovieClip";
        const std::string key = clip->name();
        const Clock::time_point start = Clock::now();
        // Only makeFrames is timed, so writing sheets does not count towards the figure.
        const std::vector<game::TexturePtr> textures = game::TextureArray::makeFrames(clip);
        spent += Clock::now() - start;
        bytes += bytesOf(textures);
        frames += static_cast<int>(textures.size());
        for (std::size_t f = 0; f < textures.size(); ++f) {
            const rt::BitmapData& pixels = *textures[f];
            EXPECT_TRUE(hasVisiblePixel(pixels)) << key << " frame " << f + 1 << " is blank";
            EXPECT_LE(std::max(pixels.width(), pixels.height()), kLargestSide) << key << " frame " << f + 1 << " is huge";
        }
        if (sheets) writeSheet(key, textures, sheets);
    }
    const double ms = std::chrono::duration<double, std::milli>(spent).count();
    std::printf("[ figures  ] library loaded in %.0f ms; %d frames of %d images rasterised in %.0f ms; textures %.1f MiB\n",
                loadMs, frames, images, ms, bytes / (1024.0 * 1024.0));
    // Stored as properties of the test in gtest's result output, alongside the printed line.
    RecordProperty("rasterise_ms", static_cast<int>(ms));
    RecordProperty("texture_bytes", static_cast<int>(bytes));
}

}  // namespace
