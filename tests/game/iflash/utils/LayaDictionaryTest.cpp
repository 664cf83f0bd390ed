#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/iflash/utils/LayaDictionary.h"

namespace {

using game::LayaDictionary;
using game::LayaKey;

struct Thing : rt::Object {};

TEST(LayaDictionaryTest, ObjectsAreKeysByIdentityInTheOrderFirstSet) {
    auto a = std::make_shared<Thing>();
    auto b = std::make_shared<Thing>();
    LayaDictionary<std::string> dict;
    EXPECT_EQ(dict.get(a), "");
    dict.set(a, "first");
    dict.set(b, "second");
    dict.set(a, "replaced");
    EXPECT_EQ(dict.elements(), (std::vector<std::string>{"replaced", "second"}));
    EXPECT_EQ(dict.get(a), "replaced");
    EXPECT_EQ(dict.get(std::make_shared<Thing>()), "");
    EXPECT_EQ(dict.indexOf(b), 1);
    EXPECT_TRUE(dict.contains(b));
    EXPECT_FALSE(dict.contains(nullptr));
}

TEST(LayaDictionaryTest, StringsAndNumbersFindEachOtherExceptThroughContains) {
    LayaDictionary<int> dict;
    dict.set("7", 70);
    dict.set(0.5, 5);
    dict.set(" 3 ", 30);

    EXPECT_EQ(dict.get(7), 70);
    EXPECT_FALSE(dict.contains(7));
    EXPECT_TRUE(dict.contains("7"));
    EXPECT_EQ(dict.get("0.5"), 5);
    EXPECT_EQ(dict.indexOf(3), -1);  // a number is written in its shortest form, without spaces
    EXPECT_EQ(dict.get(" 0.50\n"), 5);  // text is read as a number, the spaces around it ignored
    EXPECT_EQ(dict.indexOf("7.0"), -1);  // one conversion only: 7 is not a key

    dict.set(7, 71);  // the same entry, found through "7"
    EXPECT_EQ(dict.keys().size(), 3u);
    EXPECT_EQ(dict.get("7"), 71);
    EXPECT_TRUE(dict.remove(0.5));
    EXPECT_EQ(dict.get(" 3 "), 30);
    EXPECT_EQ(dict.indexOf(" 3 "), 1);  // later entries moved down
}

TEST(LayaDictionaryTest, NaNIsNeverFoundAndNullFindsOnlyNull) {
    LayaDictionary<int> dict;
    dict.set(std::nan(""), 1);
    dict.set(nullptr, 2);
    dict.set(0, 3);
    dict.set(std::nan(""), 4);  // a second entry: NaN does not find the first

    EXPECT_EQ(dict.keys().size(), 4u);
    EXPECT_EQ(dict.indexOf(std::nan("")), -1);
    EXPECT_EQ(dict.indexOf("NaN"), -1);
    EXPECT_EQ(dict.indexOf("abc"), -1);
    EXPECT_EQ(dict.get(nullptr), 2);
    EXPECT_EQ(dict.indexOf(std::shared_ptr<rt::Object>()), 1);  // a null object is null
    EXPECT_EQ(dict.indexOf(""), 2);                             // the empty text reads as 0
    EXPECT_EQ(dict.indexOf("null"), -1);
}

TEST(LayaDictionaryTest, RemoveOfAnAbsentKeyAndClear) {
    LayaDictionary<int> dict;
    dict.set("a", 1);
    EXPECT_FALSE(dict.remove("b"));
    EXPECT_EQ(dict.keys().size(), 1u);
    dict.clear();
    EXPECT_TRUE(dict.keys().empty());
    EXPECT_TRUE(dict.elements().empty());
    EXPECT_EQ(dict.get("a"), 0);
}

}  // namespace
