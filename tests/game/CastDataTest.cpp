/*
 * Tests CastData: the shared instance and how many records each of its tables holds, how table
 * fields read and convert, the inline player and other records, and the errors raised by a bad
 * table file. Tests that change a table work on a TableCopy, a temporary copy of the shipped data
 * directory, and build their own CastData from its path, so the shared instance is left alone.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/CastData.h"
#include "runtime/content/ContentPaths.h"
#include "runtime/core/Number.h"

namespace {

namespace fs = std::filesystem;
using game::CastData;

// A copy of the shipped tables in a temporary directory, for a test to change.
class TableCopy {
public:
    TableCopy() {
        // mkdtemp rewrites the trailing X's in place to a name that did not exist, and it creates
        // that directory.
        std::string pattern = (fs::temp_directory_path() / "velk-tables-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        dir_ = pattern;
        fs::copy(fs::path(rt::ContentPaths::contentDir()) / "data", dir_);
    }
    ~TableCopy() {
        // The error_code form of remove_all reports failure through `ec` instead of throwing, so
        // the destructor never throws.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void write(const std::string& file, const std::string& text) const {
        // trunc replaces the whole file with `text`.
        std::ofstream(dir_ / file, std::ios::trunc) << text;
    }
    void remove(const std::string& file) const { fs::remove(dir_ / file); }
    // Leaves a path that exists but is a directory, not a table file.
    void replaceWithDirectory(const std::string& file) const {
        remove(file);
        fs::create_directory(dir_ / file);
    }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

// A seconds value turned into frames at 60 a second, with the fraction dropped by toInt: 1.5 gives
// 90 and 0.1 gives 6.
int frames(const rt::XmlNode& seconds) { return rt::toInt(seconds.number() * 60); }

// Exact counts for the tables whose size is fixed, lower bounds for enm and item.
TEST(CastDataTest, OneInstanceHoldingEveryTable) {
    CastData& data = CastData::ins();
    EXPECT_EQ(&CastData::ins(), &data);
    EXPECT_EQ(data.gun.size(), 7u);
    EXPECT_EQ(data.blt.size(), 8u);
    // The records the game addresses, at least: DataTablesContentTest holds the shipped count.
    EXPECT_GE(data.enm.size(), 19u);
    EXPECT_EQ(data.eblt.size(), 8u);
    EXPECT_GE(data.item.size(), 8u);
    EXPECT_EQ(data.boss.size(), 5u);
}

TEST(CastDataTest, FieldsConvertWhereTheyAreReadAndAbsentOnesReadEmpty) {
    TableCopy tables;
    // Seven data records (two filled, five empty) plus an <other/> element, which is not counted
    // as a record, as the size 7 below shows.
    tables.write("gun.xml",
                 "<gun>\n"
                 "  <data><at>2.9</at><name>pistol</name><shoot>2.05</shoot><reload>1.5</reload></data>\n"
                 "  <data>\n    <at>-2.9</at>\n    <shoot>0.1</shoot>\n  </data>\n"
                 "  <other/><data/><data/><data/><data/><data/>\n"
                 "</gun>\n");
    CastData data(tables.dir());
    ASSERT_EQ(data.gun.size(), 7u);
    rt::XmlNode first = data.gun.data(0), second = data.gun.data(1);
    // toInt truncates toward zero: 2.9 reads 2 and -2.9 reads -2.
    EXPECT_EQ(first["at"].toInt(), 2);
    EXPECT_DOUBLE_EQ(first["at"].number(), 2.9);
    EXPECT_EQ(second["at"].toInt(), -2);
    EXPECT_EQ(first["name"].text(), "pistol");
    // 2.05 × 60 is just below 123 in doubles, and the fraction is dropped.
    EXPECT_EQ(frames(first["shoot"]), 122);
    EXPECT_EQ(frames(first["reload"]), 90);
    EXPECT_EQ(frames(second["shoot"]), 6);

    // A field a record lacks reads as an empty text and as 0, and so does any field of a record
    // index past the end, such as 40.
    EXPECT_EQ(first["cost"].text(), "");
    EXPECT_EQ(first["cost"].toInt(), 0);
    EXPECT_EQ(data.gun.data(2)["at"].number(), 0);
    EXPECT_EQ(data.gun.data(40)["at"].toInt(), 0);
    EXPECT_EQ(data.gun.data(40)["name"].text(), "");
}

TEST(CastDataTest, InlineRecordsHoldTheGamesValues) {
    const CastData& data = CastData::ins();
    EXPECT_EQ(data.player["id"].toInt(), 1);
    EXPECT_EQ(data.player["name"].text(), "player");
    EXPECT_EQ(data.player["hp"].number(), 3000);
    EXPECT_EQ(data.player["df"].number(), 0);
    EXPECT_EQ(data.player["coin"].toInt(), 0);
    EXPECT_EQ(data.player["bltNum"].toInt(), 3);

    const std::pair<const char*, int> other[] = {{"buyHpCost", 500}, {"buyDfCost", 1000}, {"buyGrenadeCost", 2500},
                                                 {"buyHpAdd", 200},  {"buyDfAdd", 5},     {"buyGrenadeAdd", 1},
                                                 {"lvAtAdd", 30}};
    for (const auto& [field, value] : other) EXPECT_EQ(data.other[field].toInt(), value) << field;
    // An enemy record's attack 10 on level 3.
    EXPECT_EQ(10 + 3 * data.other["lvAtAdd"].number(), 100);
}

TEST(CastDataTest, MissingMalformedShortOrWordyTableNamesTheFileAndTheProblem) {
    static const char* const kDirectory = "(a directory)";
    struct Case {
        const char* file;
        // kDirectory is told apart by its pointer, not its text, below.
        const char* text;  // null: the file is removed; kDirectory: a directory takes its place
        const char* problem;
    };
    // A word of bytes that are not text, too long to quote whole.
    const std::string wordy = "<gun><data/><data><shoot>" + std::string(5000, '\xFF') +
                              "</shoot></data><data/><data/><data/><data/><data/></gun>";
    // The message shows the first 200 bytes, each escaped as \xFF, then "..." and the full byte
    // count.
    std::string wordyShown = "record 1, \"shoot\" is not a number: \"";
    for (int i = 0; i < 200; ++i) wordyShown += "\\xFF";
    wordyShown += "...\" (5000 bytes)";
    // A table that is missing, malformed (with the line number of the fault), empty, one record
    // short, a directory, or holding a field that is not a number.
    const Case cases[] = {
        {"blt.xml", nullptr, "cannot be read"},
        {"enm.xml", "<enm>\n<data>\n</enm>\n", "enm.xml\":3"},
        {"eblt.xml", "", "eblt.xml\":1"},
        {"boss.xml", "<boss><data/><data/><data/><data/></boss>", "4 data records, the game needs 5"},
        {"item.xml", kDirectory, "item.xml\": is a directory, not a file"},
        {"gun.xml", "<gun>\n<data/>\n<data><name>plain</name>\n<at>12</at><shoot>fast</shoot></data>\n"
                    "<data/><data/><data/><data/><data/></gun>",
         "gun.xml\":4: record 1, \"shoot\" is not a number: \"fast\""},
        {"gun.xml", wordy.c_str(), wordyShown.c_str()},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one case's change does not reach the next.
        TableCopy tables;
        if (!c.text) tables.remove(c.file);
        else if (c.text == kDirectory) tables.replaceWithDirectory(c.file);
        else tables.write(c.file, c.text);
        try {
            CastData data(tables.dir());
            // Construction must throw TableError; reaching this line fails the case.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const CastData::TableError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

}  // namespace
