/*
 * Checks the shipped game tables read through CastData::ins(): record counts and consecutive ids,
 * the fields each record needs and their ranges, and a few values tied to particular record
 * positions. Three helpers convert seconds to frames, recognise digit-only text and accept the
 * allowed effect ids. Each test reads the tables directly with no setup. Failure messages stream
 * the table name and record index so the offending record can be found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/CastData.h"
#include "runtime/core/Number.h"

// What the game relies on in the shipped tables, so that an edit cannot break it unseen.
namespace {

using game::CastData;

// Converts a duration in seconds to frames at 60 per second, e.g. 0.5 gives 30, so the checks
// below demand at least one frame's worth of time.
int frames(const rt::XmlNode& seconds) { return rt::toInt(seconds.number() * 60); }

// True only for non-empty text made of ASCII digits, so a sign, decimal point, space or empty cost
// fails.
bool isPlainInteger(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The hurtMc ids accepted for enemies and bosses: 1 to 9 and 101 to 107 inclusive, so 0 and
// anything from 10 to 100 fail.
bool isEffectId(int id) { return (id >= 1 && id <= 9) || (id >= 101 && id <= 107); }

TEST(DataTablesContentTest, TablesHoldTheRecordsTheGameAddressesWithTheirIds) {
    const CastData& data = CastData::ins();
    // Each row names a table, its exact record count and the id of its first record; eblt alone is
    // numbered from 0.
    const struct {
        const char* name;
        const CastData::Table& table;
        std::size_t records;
        int firstId;
    } tables[] = {{"gun", data.gun, 7, 1},   {"blt", data.blt, 8, 1},  {"enm", data.enm, 19, 1},
                  {"eblt", data.eblt, 8, 0}, {"item", data.item, 8, 1}, {"boss", data.boss, 5, 1}};
    for (const auto& t : tables) {
        EXPECT_EQ(t.table.size(), t.records) << t.name;
        // Ids must run consecutively from firstId by record index, e.g. enm record 18 must carry
        // id 19 and eblt record 7 must carry id 7.
        for (std::size_t i = 0; i < t.records; ++i)
            EXPECT_EQ(t.table.data(i)["id"].toInt(), t.firstId + static_cast<int>(i)) << t.name << " " << i;
    }
}

TEST(DataTablesContentTest, GunsFireAndCoolDownInWholeFramesAndHaveShopPrices) {
    const CastData::Table& guns = CastData::ins().gun;
    for (std::size_t i = 0; i < guns.size(); ++i) {
        rt::XmlNode gun = guns.data(i);
        EXPECT_GE(frames(gun["shoot"]), 1) << i;
        EXPECT_GE(gun["blt"].toInt(), 1) << i;
        // Record 0 is exempt from the reload check, and records 0 and 1 from the cost check; every
        // gun still needs a shot interval of at least a frame and at least one bullet.
        if (i > 0) {
            EXPECT_GE(frames(gun["reload"]), 1) << i;
        }
        if (i >= 2) {
            EXPECT_TRUE(isPlainInteger(gun["cost"].text())) << i << " cost " << gun["cost"].text();
        }
    }
}

TEST(DataTablesContentTest, ProjectilesCarryTheirBlastsAndSpeeds) {
    const CastData::Table& blt = CastData::ins().blt;
    for (std::size_t i = 0; i < blt.size(); ++i) EXPECT_GT(blt.data(i)["spd"].number(), 0) << i;
    // Only projectiles 5 and 7 are required to have a blast width, and 7 must also name a bullet
    // it uses.
    EXPECT_GT(blt.data(5)["dmgWid"].number(), 0);
    EXPECT_GT(blt.data(7)["dmgWid"].number(), 0);
    EXPECT_GE(blt.data(7)["useBlt"].toInt(), 1);
    EXPECT_LE(blt.data(4)["spd"].number(), 0.2) << "the laser's skin should barely drift";

    const CastData::Table& eblt = CastData::ins().eblt;
    // Enemy projectiles 1 and 7 must likewise carry a blast width.
    EXPECT_GT(eblt.data(1)["dmgWid"].number(), 0);
    EXPECT_GT(eblt.data(7)["dmgWid"].number(), 0);
}

TEST(DataTablesContentTest, EnemiesAndBossesHaveEveryFieldAndWorkableValues) {
    const char* fields[] = {"id", "hp", "at", "df", "coin", "spd", "hurtMc", "jpow"};
    const CastData& data = CastData::ins();
    // Both tables go through the same loop, and a failure names the table, the record index and
    // the missing field.
    for (const auto& [name, t] : {std::pair<const char*, const CastData::Table&>{"enm", data.enm}, {"boss", data.boss}}) {
        for (std::size_t i = 0; i < t.size(); ++i) {
            rt::XmlNode record = t.data(i);
            for (const char* field : fields) EXPECT_TRUE(record[field].exists()) << name << " " << i << " " << field;
            EXPECT_GT(record["hp"].number(), 0) << name << " " << i;
            EXPECT_TRUE(isEffectId(record["hurtMc"].toInt())) << name << " " << i;
        }
    }
    const CastData::Table& enm = data.enm;
    // These lists address records by position, not id (enemy position 0 has id 1), so reordering
    // the table shifts which record each check covers.
    for (int mover : {0, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) EXPECT_GT(enm.data(mover)["spd"].number(), 0) << mover;
    for (int jumper : {0, 2, 4}) EXPECT_GT(enm.data(jumper)["jpow"].number(), 0) << jumper;
    for (int worthless : {3, 5, 14}) EXPECT_EQ(enm.data(worthless)["coin"].toInt(), 0) << worthless;
    EXPECT_GT(enm.data(10)["dmgWid"].number(), 0);

    const CastData::Table& boss = data.boss;
    for (int walker : {0, 1, 4}) EXPECT_GT(boss.data(walker)["spd"].number(), 0) << walker;
    for (int jumper : {0, 1}) EXPECT_GT(boss.data(jumper)["jpow"].number(), 0) << jumper;
    // Boss 2 must be slow, between 0.1 and 0.2, while boss 3 must be faster than 3.
    EXPECT_NEAR(boss.data(2)["spd"].number(), 0.15, 0.05);
    EXPECT_GT(boss.data(3)["spd"].number(), 3);
}

TEST(DataTablesContentTest, ItemsHealOrRefill) {
    const CastData::Table& items = CastData::ins().item;
    bool heals = false, refills = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Any one item may set each flag, so a single item that both heals and refills passes on
        // its own.
        heals = heals || items.data(i)["addHp"].number() > 0;
        refills = refills || items.data(i)["addBlt"].toInt() >= 1;
    }
    EXPECT_TRUE(heals);
    EXPECT_TRUE(refills);
}

// The hardest single hit on level 9 (a projectile plus its firer's attack, each
// with the level bonus) still leaves the new soldier several hits to live.
TEST(DataTablesContentTest, AttacksStayModestAtTheLastLevel) {
    const CastData& data = CastData::ins();
    // Returns the largest at in a table and fails on any negative one; starting from 0 makes an
    // empty table count as 0.
    auto strongest = [](const CastData::Table& t) {
        double most = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_GE(t.data(i)["at"].number(), 0);
            most = std::max(most, t.data(i)["at"].number());
        }
        return most;
    };
    double firer = std::max(strongest(data.enm), strongest(data.boss));
    double levelBonus = 9 * data.other["lvAtAdd"].number();
    // The level bonus is counted once for the projectile and once for the firer. Example: eblt max
    // 4, firer 10, lvAtAdd 0.5 gives 4 + 4.5 + 10 + 4.5 = 23, so player hp must exceed 92.
    double hardestHit = strongest(data.eblt) + levelBonus + firer + levelBonus;
    EXPECT_LT(hardestHit, data.player["hp"].number() / 4);
}

}  // namespace
