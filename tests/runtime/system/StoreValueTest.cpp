/*
 * Checks StoreValue's boolean, number and integer conversions against a table, then identical(),
 * which separates values that compare equal as numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/system/StoreValue.h"

namespace {

using rt::StoreValue;

TEST(StoreValueTest, ConvertsByThePlatformRules) {
    struct Case {
        StoreValue value;
        bool boolean;
        double number;
        int integer;
    };
    // Rows expect truncation toward zero (-2.9 gives -2), a non-numeric string that is true yet
    // converts to NaN, and the last row's 2^32 + 5 giving 5 as an int.
    const Case cases[] = {
        {StoreValue(), false, NAN, 0},   {true, true, 1, 1},         {false, false, 0, 0},
        {0, false, 0, 0},                {-7, true, -7, -7},         {2.9, true, 2.9, 2},
        {-2.9, true, -2.9, -2},          {NAN, false, NAN, 0},       {0.0, false, 0, 0},
        {"", false, 0, 0},               {"12.5", true, 12.5, 12},   {"lots", true, NAN, 0},
        {4294967296.0 + 5, true, 4294967301.0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toBoolean(), c.boolean) << c.number;
        // NaN never compares equal, so NaN rows are checked with isnan.
        if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(c.value.toNumber()));
        else EXPECT_EQ(c.value.toNumber(), c.number);
        EXPECT_EQ(c.value.toInt(), c.integer) << c.number;
    }
    EXPECT_FALSE(StoreValue(1).identical(StoreValue(1.0)));
    EXPECT_FALSE(StoreValue(0.0).identical(StoreValue(-0.0)));
    EXPECT_TRUE(StoreValue(NAN).identical(StoreValue(std::nan(""))));
}

}  // namespace
