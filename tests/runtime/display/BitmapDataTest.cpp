/*
 * Checks rt::BitmapData pixel access. Colours stored premultiplied still read back as set, an
 * opaque bitmap forces full alpha, and writes outside are ignored. After dispose every read throws
 * DisposedBitmapError, while a second dispose does not.
 */
#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"

namespace {

TEST(BitmapDataTest, PixelsRoundTripThroughPremultipliedStorage) {
    rt::BitmapData bmd(4, 3, true, 0);
    EXPECT_EQ(bmd.getPixel32(0, 0), 0u);
    bmd.setPixel32(1, 1, 0xFF336699);
    EXPECT_EQ(bmd.getPixel32(1, 1), 0xFF336699u);
    // Half alpha on full red must survive premultiplying and back without rounding loss.
    bmd.setPixel32(2, 1, 0x80FF0000);
    EXPECT_EQ(bmd.getPixel32(2, 1), 0x80FF0000u);
    bmd.setPixel32(99, 1, 0xFFFFFFFF);  // outside: ignored
    EXPECT_EQ(bmd.getPixel32(99, 1), 0u);
}

TEST(BitmapDataTest, OpaqueBitmapKeepsFullAlphaAndFillRectClips) {
    // The fill's alpha of 00 is overridden, because the bitmap is opaque.
    rt::BitmapData bmd(3, 2, false, 0x00112233);
    EXPECT_EQ(bmd.getPixel32(0, 0), 0xFF112233u);
    // Clipped to the 3 by 2 bitmap, this rectangle covers only column 2; column 1 keeps the
    // original fill.
    bmd.fillRect(rt::Rectangle(2, -5, 10, 10), 0x00ABCDEF);
    EXPECT_EQ(bmd.getPixel32(2, 1), 0xFFABCDEFu);
    EXPECT_EQ(bmd.getPixel32(1, 1), 0xFF112233u);
}

TEST(BitmapDataTest, UseAfterDisposeIsAClearError) {
    rt::BitmapData bmd(2, 2);
    bmd.dispose();
    EXPECT_TRUE(bmd.disposed());
    EXPECT_THROW(bmd.getPixel32(0, 0), rt::DisposedBitmapError);
    EXPECT_THROW(bmd.width(), rt::DisposedBitmapError);
    EXPECT_THROW(bmd.pixels(), rt::DisposedBitmapError);
    EXPECT_NO_THROW(bmd.dispose());
}

}  // namespace
