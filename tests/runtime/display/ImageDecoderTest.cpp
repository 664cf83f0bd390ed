/*
 * Writes a PNG tile to disk, parses an inline library whose symbol places it as a named bitmap,
 * and checks that instantiating the symbol gives a bitmap child at the authored offset with the
 * tile's exact pixels, including its partly transparent corner. A second parse, whose bitmap
 * source is a directory, must throw LibraryError from parse itself, so the image is read when the
 * library is parsed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/content/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageDecoder.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/PngCodec.h"

namespace {

namespace fs = std::filesystem;

TEST(ImageDecoderTest, LibraryBitmapsLoadThroughThePngDecoderThatIsInPlaceFromTheStart) {
    // The process id keeps this folder apart from other test processes that share the temp
    // directory.
    fs::path dir = fs::path(::testing::TempDir()) / ("velk-decoder-" + std::to_string(::getpid()));
    fs::create_directories(dir / "tiles");
    rt::BitmapData tile(4, 3, true, 0xFF10A040);
    tile.setPixel32(3, 2, 0x40FFFFFF);
    rt::PngCodec::write(tile, (dir / "tiles" / "a.png").string());

    // The last argument is the base directory, so the relative src "tiles/a.png" resolves to the
    // file written just above.
    rt::Library library = rt::Library::parse(R"(<library>
        <symbol class="Backdrop"><frame><bitmap name="pic" src="tiles/a.png" x="7"/></frame></symbol>
    </library>)",
                                             "inline.xml", dir.string());
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(library.symbol("Backdrop")->instantiate());
    auto pic = clip->getChildByName<rt::Bitmap>("pic");
    ASSERT_NE(pic, nullptr);
    // Bounds are in the clip's space: x 7 comes from the markup, y defaults to 0, and 4 x 3 comes
    // from the PNG itself.
    EXPECT_EQ(pic->getBounds(clip.get()), rt::Rectangle(7, 0, 4, 3));
    EXPECT_EQ(pic->bitmapData()->getPixel32(0, 0), 0xFF10A040u);
    EXPECT_EQ(pic->bitmapData()->getPixel32(3, 2), 0x40FFFFFFu);

    EXPECT_THROW(rt::Library::parse(R"(<library>
        <symbol class="Broken"><frame><bitmap src="tiles"/></frame></symbol>
    </library>)",
                                    "inline.xml", dir.string()),
                 rt::LibraryError)
        << "a directory is not read as an image";
    // Only reached when every ASSERT passed; a failed ASSERT returns from the test early and
    // leaves the folder behind.
    fs::remove_all(dir);
}

}  // namespace
