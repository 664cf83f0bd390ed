/*
 * Builds the game's data tables at start-up. Each of the six content tables is read from the file
 * named after it in the data directory, checked for a minimum record count and checked for numeric
 * fields. The two single records are parsed from the strings here. An XML failure is thrown again
 * as a TableError beginning "data table ", so start-up handles a single exception type. Members
 * are built in declaration order (gun first, boss last), so the first failing table is the one
 * reported.
 */
#include "CastData.h"

#include <cmath>

#include "runtime/content/ContentPaths.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/XmlDocument.h"

namespace game {

namespace {

// DataManager reads hp, df and bltNum from this record when it starts a new game.
const char* const kPlayerRecord =
    "<data><id>1</id><name>player</name><hp>3000</hp><df>0</df><coin>0</coin><bltNum>3</bltNum></data>";

// Unlike the file tables, this record gets no record count and no number check.
const char* const kOtherRecord =
    "<data><buyHpCost>500</buyHpCost><buyDfCost>1000</buyDfCost><buyGrenadeCost>2500</buyGrenadeCost>"
    "<buyHpAdd>200</buyHpAdd><buyDfAdd>5</buyDfAdd><buyGrenadeAdd>1</buyGrenadeAdd><lvAtAdd>30</lvAtAdd></data>";

// Every field but a record's name is read as a number, where a word would
// silently become 0 or NaN in play.
void checkNumbers(const CastData::Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        for (const rt::XmlNode& field : table.data(i).children()) {
            // Only the name field is read as text; every other field must give a finite number, so
            // NaN and both infinities are rejected.
            if (field.name() == "name" || std::isfinite(field.number())) continue;
            // The record index counts from 0, as in Table::data: the third record of enm.xml is
            // reported as record 2.
            throw CastData::TableError("data table " + field.location() + ": record " + std::to_string(i) + ", " +
                                       rt::shownWord(field.name()) + " is not a number: " +
                                       rt::shownWord(field.text()));
        }
}

// Every table must hold the records the game addresses by position.
CastData::Table loadTable(const std::string& directory, const std::string& name, std::size_t records) {
    std::string path = directory + "/" + name + ".xml";
    try {
        CastData::Table table(rt::XmlDocument::loadFile(path).root());
        // The count is checked before the numbers, so a short table is reported as short even when
        // a field is also bad; records beyond the minimum are accepted.
        if (table.size() < records)
            throw CastData::TableError("data table " + rt::shownPath(path) + ": " + std::to_string(table.size()) +
                                       " data records, the game needs " + std::to_string(records));
        checkNumbers(table);
        return table;
    } catch (const rt::XmlError& e) {
        // Only XmlError is translated here; a TableError thrown inside the try is not an XmlError
        // and passes through unchanged.
        throw CastData::TableError(std::string("data table ") + e.what());
    }
}

rt::XmlNode inlineRecord(const char* text, const char* name) { return rt::XmlDocument::parse(text, name).root(); }

}  // namespace

CastData& CastData::ins() {
    // A function-local static is built on the first call; if building throws, it stays unbuilt and
    // the next call tries again.
    static CastData instance(rt::ContentPaths::contentDir() + "/data");
    return instance;
}

CastData::CastData(const std::string& dataDirectory)
    : gun(loadTable(dataDirectory, "gun", 7)),
      blt(loadTable(dataDirectory, "blt", 8)),
      enm(loadTable(dataDirectory, "enm", 19)),
      eblt(loadTable(dataDirectory, "eblt", 8)),
      item(loadTable(dataDirectory, "item", 8)),
      boss(loadTable(dataDirectory, "boss", 5)),
      player(inlineRecord(kPlayerRecord, "player")),
      other(inlineRecord(kOtherRecord, "other")) {}

}  // namespace game
