#include <limits>

#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/render/PixelTransform.h"

namespace {

std::uint32_t pm(std::uint32_t argb) { return rt::BitmapData::premultiply(argb); }

TEST(PixelTransformTest, TransformsStraightColourThenPremultiplies) {
    struct Case {
        const char* name;
        rt::ColorTransform transform;
        std::uint32_t straightIn;
        std::uint32_t straightOut;
    };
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
        EXPECT_EQ(t.apply(pm(c.straightIn)), pm(c.straightOut)) << c.name;
        EXPECT_EQ(t.applyStraight(c.straightIn), pm(c.straightOut)) << c.name;
    }
}

TEST(PixelTransformTest, ConvertsLikeTheBitmapStorageForEveryAlpha) {
    rt::PixelTransform keeps(rt::ColorTransform(1 + 1e-9, 1, 1, 1));  // the full path, changing nothing
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c) {
            std::uint32_t straight = (a << 24) | (c << 16) | ((255 - c) << 8) | (c / 3);
            std::uint32_t stored = pm(straight);
            ASSERT_EQ(keeps.applyStraight(straight), stored) << std::hex << straight;
            ASSERT_EQ(keeps.apply(stored), pm(rt::BitmapData::unpremultiply(stored))) << std::hex << stored;
        }
}

TEST(PixelTransformTest, KnowsWhenNothingCanShow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, 0)).isInvisible());
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(2, 1, 1, 0.5, 0, 0, 0, -200)).isInvisible());
    EXPECT_TRUE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, nan)).isInvisible());
    EXPECT_FALSE(rt::PixelTransform(rt::ColorTransform(0, 0, 0, 1)).isInvisible());
    EXPECT_FALSE(rt::PixelTransform(rt::ColorTransform(1, 1, 1, 0, 0, 0, 0, 1)).isInvisible());
}

}  // namespace
