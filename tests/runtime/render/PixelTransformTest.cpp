/*
 * Tests PixelTransform, which applies a ColorTransform to premultiplied pixels, against the
 * straight-colour definition. Expected results are written as straight ARGB and premultiplied with
 * BitmapData::premultiply, so apply, taking stored pixels, and applyStraight, taking straight
 * ones, must both match the bitmap's own conversion. Exhaustive loops cover every alpha with a
 * spread of colours, compare the multiplier-only path with the full round trip, and check applyRow
 * against single pixels. isInvisible is checked for transforms whose alpha can or cannot rise
 * above zero.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/render/PixelTransform.h"

namespace {

// Shorthand for the bitmap's conversion into its stored, premultiplied form.
std::uint32_t pm(std::uint32_t argb) { return rt::BitmapData::premultiply(argb); }

TEST(PixelTransformTest, TransformsStraightColourThenPremultiplies) {
    struct Case {
        const char* name;
        rt::ColorTransform transform;
        std::uint32_t straightIn;
        std::uint32_t straightOut;
    };
    // For the multipliers case, red 0x40 × 0.5 + 10 = 0x2A, green 0x60 × 2 = 0xC0 and blue 0x80 -
    // 16 = 0x70; in the clamped case 0x80 × 4 and 0x80 + 300 stop at 255 and 0x80 - 300 stops at
    // 0.
    const Case cases[] = {
        {"identity", rt::ColorTransform(), 0x80402010, 0x80402010},
        {"fade", rt::ColorTransform(1, 1, 1, 0.5), 0xFF204060, 0x80204060},
        {"multipliers and offsets", rt::ColorTransform(0.5, 2, 1, 1, 10, 0, -16, 0), 0xFF406080, 0xFF2AC070},
        {"clamped to 0..255", rt::ColorTransform(4, 1, 1, 1, 0, 300, -300, 0), 0xFF808080, 0xFFFFFF00},
        {"offsets reach a half-transparent pixel's straight colour", rt::ColorTransform(1, 1, 1, 1, 100, 0, 0, 0),
         0x80000000, 0x80640000},
        {"alpha offset shows a transparent pixel", rt::ColorTransform(0, 0, 0, 1, 255, 0, 0, 255), 0x00000000,
         0xFFFF0000},
    };
    for (const Case& c : cases) {
        rt::PixelTransform t(c.transform);
        // apply takes the premultiplied form and applyStraight the straight one; both must yield
        // the same premultiplied pixel.
        EXPECT_EQ(t.apply(pm(c.straightIn)), pm(c.straightOut)) << c.name;
        EXPECT_EQ(t.applyStraight(c.straightIn), pm(c.straightOut)) << c.name;
    }
}

TEST(PixelTransformTest, ConvertsLikeTheBitmapStorageForEveryAlpha) {
    rt::PixelTransform keeps(rt::ColorTransform(1 + 1e-9, 1, 1, 1));  // the full path, changing nothing
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c) {
            // Red runs 0..255, green the reverse and blue a third of red, so the channels differ
            // within each pixel.
            std::uint32_t straight = (a << 24) | (c << 16) | ((255 - c) << 8) | (c / 3);
            std::uint32_t stored = pm(straight);
            ASSERT_EQ(keeps.applyStraight(straight), stored) << std::hex << straight;
            // A transform that changes nothing must reproduce the unpremultiply-then-premultiply
            // round trip exactly.
            ASSERT_EQ(keeps.apply(stored), pm(rt::BitmapData::unpremultiply(stored))) << std::hex << stored;
        }
}

// Fades and tints without offsets skip the round trip through straight colour
// (a tiny offset forces it); every stored pixel must come out within one step
// of the round trip, still premultiplied, and the same whole row at a time.
TEST(PixelTransformTest, MultiplierTintsAgreeWithTheStraightColourRoundTrip) {
    const rt::ColorTransform tints[] = {
        rt::ColorTransform(1, 1, 1, 0.5),      rt::ColorTransform(0.5, 0.8, 1, 0.75),
        rt::ColorTransform(0.3, 0.3, 0.3, 1),  rt::ColorTransform(0, 0, 0, 1),
        rt::ColorTransform(0.999, 0.001, 0.5, 0.999), rt::ColorTransform(1, 1, 1, 0.003),
    };
    std::vector<std::uint32_t> stored;
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c)
            stored.push_back(pm((a << 24) | (c << 16) | ((255 - c) << 8) | (c * 7 % 256)));
    for (const rt::ColorTransform& tint : tints) {
        rt::ColorTransform forced = tint;
        forced.redOffset = 1e-9;
        // fast takes the multiplier-only path, roundTrip the straight-colour one.
        rt::PixelTransform fast(tint), roundTrip(forced);
        std::vector<std::uint32_t> row = stored;
        // Applying the whole row in place must give, pixel for pixel, what apply gives one at a
        // time.
        fast.applyRow(row.data(), static_cast<int>(row.size()));
        for (std::size_t i = 0; i < stored.size(); ++i) {
            std::uint32_t got = fast.apply(stored[i]), expected = roundTrip.apply(stored[i]);
            ASSERT_EQ(row[i], got) << std::hex << stored[i];
            for (int shift : {0, 8, 16, 24}) {
                int channel = static_cast<int>((got >> shift) & 0xFF);
                // Each channel may differ from the round trip by at most one step.
                ASSERT_NEAR(channel, static_cast<int>((expected >> shift) & 0xFF), 1)
                    << std::hex << stored[i] << " tint r" << tint.redMultiplier << " a" << tint.alphaMultiplier;
                // No channel may exceed alpha, which keeps the result a valid premultiplied pixel.
                ASSERT_LE(channel, static_cast<int>(got >> 24)) << std::hex << stored[i];
            }
        }
    }
}

TEST(PixelTransformTest, KnowsWhenNothingCanShow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, 0)).isInvisible());
    // Alpha reaches at most 255 × 0.5 - 200, below zero, so nothing can show whatever the colour.
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(2, 1, 1, 0.5, 0, 0, 0, -200)).isInvisible());
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, nan)).isInvisible());
    // Black at full alpha still shows, and so does an alpha offset of 1 with a zero multiplier.
    EXPECT_FALSE(rt::PixelTransform(rt::ColorTransform(0, 0, 0, 1)).isInvisible());
    EXPECT_FALSE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, 0, 0, 0, 0, 1)).isInvisible());
}

}  // namespace
