/*
 * Checks rt::Any reads: text given as a C string, a string_view or a std::string all read back as
 * std::string, and a default, nullptr or null C-string value reads as null.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/core/Any.h"

namespace {

TEST(AnyTest, TextOfEveryKindIsReadAsAString) {
    const char* literal = "GameSelect";
    for (const rt::Any& text : {rt::Any(literal), rt::Any(std::string_view("GameSelect")),
                                rt::Any(std::string("GameSelect"))}) {
        ASSERT_NE(text.get<std::string>(), nullptr);
        EXPECT_EQ(*text.get<std::string>(), "GameSelect");
        // The text is not readable as const char*; it reads only as std::string.
        EXPECT_EQ(text.get<const char*>(), nullptr);
        EXPECT_FALSE(text.isNull());
    }
}

TEST(AnyTest, NullAndOtherValues) {
    EXPECT_TRUE(rt::Any().isNull());
    EXPECT_TRUE(rt::Any(nullptr).isNull());
    EXPECT_TRUE(rt::Any(static_cast<const char*>(nullptr)).isNull());
    const rt::Any number(3);
    ASSERT_NE(number.get<int>(), nullptr);
    EXPECT_EQ(*number.get<int>(), 3);
    EXPECT_EQ(number.get<double>(), nullptr);
    EXPECT_EQ(number.get<std::string>(), nullptr);
}

}  // namespace
