/*
 * Tests DataManager's progress state and its store: a new game, saving and reading back, stored
 * values read into their ranges, damaged stores set aside as .unreadable while the backup is read,
 * a save directory that cannot be made, and the edition flag. DataManager keeps its state in
 * static members, so the fixture calls resetState before and after each test. The store file lives
 * in the directory given by the fixture's ScopedSaveDirectory. SharedObject keeps loaded stores in
 * memory, so tests call unloadAll before a read that must come from disk. Damage is checked
 * through the stderr text and the trace lines it produces.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include "game/DataManager.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/TraceCapture.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/ScopedSaveDirectory.h"
#include "runtime/system/StoreFormat.h"

namespace {

namespace fs = std::filesystem;
using game::DataManager;
using rt::SharedObject;
using rt::StoreData;
using rt::StoreValue;

using Guns = std::array<bool, DataManager::kGunCount>;
// A new game owns the first two guns only.
constexpr Guns kNewGameGuns{true, true, false, false, false, false, false};

// The values of a fresh run, before anything is read.
void resetState() {
    // The numbers differ from a new game's (hp 100 against 3000, 500 bullets against 3), so a
    // compare shows whether a read set them.
    DataManager::lvNum = 0;
    DataManager::passNum = 0;
    // Dropping DataManager's store handle makes the next read open the store again.
    DataManager::_so.reset();
    DataManager::played = false;
    DataManager::gameWin = DataManager::gameLose = false;
    DataManager::runningRestart = DataManager::runningReturn = false;
    DataManager::hp = 100;
    DataManager::df = 0;
    DataManager::killNum = DataManager::coinNum = 0;
    DataManager::bulletNum = 500;
    DataManager::gunAble = {};
    DataManager::enType = true;
    DataManager::fentype = false;
}

// The saved part of the state.
struct Progress {
    bool played;
    int passNum, bulletNum, coinNum, killNum;
    double hp, df;
    Guns gunAble;
    bool operator==(const Progress&) const = default;
};

// Lets gtest print a Progress when an EXPECT_EQ on it fails.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "played " << p.played << ", passNum " << p.passNum << ", bulletNum " << p.bulletNum << ", coinNum "
         << p.coinNum << ", killNum " << p.killNum << ", hp " << p.hp << ", df " << p.df << ", guns";
    for (bool owned : p.gunAble) *out << ' ' << owned;
}

// A new game: played, level 0, 3 bullets, no coins or kills, hp 3000, df 0, the first two guns.
const Progress kNewGame{true, 0, 3, 0, 0, 3000, 0, kNewGameGuns};

Progress currentProgress() {
    return {DataManager::played, DataManager::passNum, DataManager::bulletNum, DataManager::coinNum,
            DataManager::killNum, DataManager::hp,      DataManager::df,        DataManager::gunAble};
}

void setProgress(const Progress& p) {
    DataManager::played = p.played;
    DataManager::passNum = p.passNum;
    DataManager::bulletNum = p.bulletNum;
    DataManager::coinNum = p.coinNum;
    DataManager::killNum = p.killNum;
    DataManager::hp = p.hp;
    DataManager::df = p.df;
    DataManager::gunAble = p.gunAble;
}

// Writes a store by hand, as an older version or a player might have left it.
void writeStore(const StoreData& data) {
    // The store is written through SharedObject, as the game writes it, but with whatever data the
    // test gives.
    auto so = SharedObject::getLocal(DataManager::kStoreName);
    so->data() = data;
    ASSERT_TRUE(so->flush());
    // Unloading makes the next getLocal read the file instead of the object held in memory.
    SharedObject::unloadAll();
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

StoreData storeOnDisk() {
    // Unloaded first, so the data returned is what the file holds.
    SharedObject::unloadAll();
    return SharedObject::getLocal(DataManager::kStoreName)->data();
}

class DataManagerTest : public testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override {
        resetState();
        rt::Capabilities::reset();
    }
    ScopedSaveDirectory saves;
};

TEST_F(DataManagerTest, EmptyStoreStartsAndSavesANewGame) {
    DataManager::readCurrentData();
    EXPECT_EQ(currentProgress(), kNewGame);

    StoreData stored = storeOnDisk();
    // Fourteen keys: played, the four counts, hp, df and one gunAble key per gun.
    EXPECT_EQ(stored.size(), 14u);
    EXPECT_TRUE(stored.get("played").isBool());
    for (const char* key : {"passNum", "bulletNum", "coinNum", "killNum"}) EXPECT_TRUE(stored.get(key).isInt()) << key;
    // identical checks the type as well as the value, so hp and df must be stored as doubles and
    // the counts as ints.
    EXPECT_TRUE(stored.get("hp").identical(3000.0));
    EXPECT_TRUE(stored.get("df").identical(0.0));
    for (int i = 0; i < DataManager::kGunCount; ++i)
        EXPECT_TRUE(stored.get("gunAble" + std::to_string(i)).identical(kNewGameGuns[i])) << i;
    EXPECT_TRUE(DataManager::hasData());
}

TEST_F(DataManagerTest, SavedProgressReadsBackAfterARestart) {
    const Progress saved{true, 4, 6, 99999, 9999, 3200.5, 10, {true, true, false, true, false, false, true}};
    setProgress(saved);
    DataManager::lvNum = 5;
    DataManager::saveCurrentData();

    resetState();
    SharedObject::unloadAll();
    DataManager::readCurrentData();
    EXPECT_EQ(currentProgress(), saved);
    // lvNum was 5 when saved and reads back 0.
    EXPECT_EQ(DataManager::lvNum, 0) << "the level is not part of the progress";
}

// A save directory that cannot be made holds no lock: the game plays on with
// its progress in memory, the player hears once why nothing is read and once
// why nothing is saved, and nothing is saved that run, not even once the way
// is clear.
TEST_F(DataManagerTest, ProgressThatCannotBeSavedIsKeptForTheRunAndReportedOnce) {
    // A regular file where the save directory goes, so the directory cannot be created.
    std::ofstream(saves.saves()) << "a file where the save directory goes";
    TraceCapture trace;
    testing::internal::CaptureStderr();
    DataManager::readCurrentData();
    DataManager::coinNum = 120;
    DataManager::saveCurrentData();
    // The way is now clear, yet the save that follows must write nothing and trace nothing more.
    std::filesystem::remove(saves.saves());
    DataManager::saveCurrentData();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(currentProgress(), (Progress{true, 0, 3, 120, 0, 3000, 0, kNewGameGuns}));
    // One line for the failed read and one for the failed save; the second save adds none.
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_NE(trace.lines[0].find("the save directory " + rt::shownPath(saves.saves().string()) + " cannot be made"),
              std::string::npos)
        << trace.lines[0];
    EXPECT_NE(trace.lines[1].find("progress cannot be saved"), std::string::npos) << trace.lines[1];
    EXPECT_FALSE(fs::exists(saves.saves()));
}

TEST_F(DataManagerTest, UnusableNumbersReadAsTheirNewGameValues) {
    // An undefined value, NaN and infinity are each unusable.
    const StoreValue unusable[] = {StoreValue(), StoreValue(std::nan("")),
                                   StoreValue(std::numeric_limits<double>::infinity())};
    for (const StoreValue& bad : unusable) {
        StoreData old;
        old.set("played", true);
        old.set("hp", bad);
        old.set("df", bad);
        old.set("bulletNum", bad);
        old.set("coinNum", bad);
        old.set("passNum", 4);
        old.set("killNum", 2.9);
        old.set("gunAble1", false);
        old.set("gunAble3", true);
        writeStore(old);
        DataManager::readCurrentData();
        // The unusable fields read their new-game values (3 bullets, no coins, hp 3000, df 0).
        // killNum 2.9 truncates to 2. gunAble0 is absent and keeps its new-game true, gunAble1
        // false overrides a new game's true, and gunAble3 true adds a gun.
        const Progress expected{true, 4, 3, 0, 2, 3000, 0, {true, false, false, true, false, false, false}};
        EXPECT_EQ(currentProgress(), expected);
    }
}

// The read value of a stored field, as a number.
double readField(const std::string& key) {
    if (key == "passNum") return DataManager::passNum;
    if (key == "bulletNum") return DataManager::bulletNum;
    if (key == "coinNum") return DataManager::coinNum;
    if (key == "killNum") return DataManager::killNum;
    return key == "hp" ? DataManager::hp : DataManager::df;
}

// Out of its range a stored value is brought back to the nearest end, before
// the int conversion, and a trace line says so.
TEST_F(DataManagerTest, StoredValuesAreReadIntoTheirRanges) {
    constexpr double kIntMax = std::numeric_limits<int>::max();
    const struct {
        const char* key;
        StoreValue stored;
        double reads;
    } cases[] = {
        {"passNum", -1, 0},
        {"passNum", 10, 9},
        {"passNum", 2147483648.5, 9},
        {"passNum", INT32_MIN, 0},
        {"passNum", 9, 9},
        {"coinNum", 2147483648.5, kIntMax},
        {"coinNum", -5, 0},
        {"coinNum", INT32_MAX, kIntMax},
        {"killNum", 1e300, kIntMax},
        {"killNum", -0.5, 0},
        {"bulletNum", 4294967296.0 + 3, kIntMax},
        {"bulletNum", -2147483649.0, 0},
        {"hp", -1.0, 0},
        {"hp", -std::numeric_limits<double>::infinity(), 3000},
        {"hp", 1e308, 1e308},
        {"df", -0.25, 0},
        {"df", 12.5, 12.5},
    };
    for (const auto& c : cases) {
        StoreData old;
        old.set("played", true);
        old.set(c.key, c.stored);
        writeStore(old);
        // Failure messages show the encoded store of the case.
        SCOPED_TRACE(rt::StoreFormat::encode(old));
        TraceCapture trace;
        DataManager::readCurrentData();
        EXPECT_EQ(readField(c.key), c.reads);
        // A value that reads differently from what was stored, -infinity included, must produce a
        // first trace line starting "saved <key>"; one read unchanged, such as 9 or INT_MAX, must
        // produce none.
        const bool broughtBack = c.stored.toNumber() != c.reads;
        const bool traced = !trace.lines.empty() && trace.lines[0].find(std::string("saved ") + c.key) == 0;
        EXPECT_EQ(traced, broughtBack) << (trace.lines.empty() ? "no trace" : trace.lines[0]);
    }
}

// A value of a type the game never writes under its key is damage: the store
// is set aside and reported, and the backup (else a new game) is read.
TEST_F(DataManagerTest, AValueOfTheWrongTypeIsDamageAndTheBackupIsRead) {
    const Progress backedUp{true, 3, 7, 450, 60, 3100, 20, {true, true, true, false, false, false, false}};
    const struct {
        const char* key;
        StoreValue wrong;
        const char* told;
    } cases[] = {
        {"played", "yes", "played holds a text where a yes/no belongs"},
        {"played", 0, "played holds a number where a yes/no belongs"},
        {"gunAble3", "true", "gunAble3 holds a text where a yes/no belongs"},
        {"gunAble6", 1, "gunAble6 holds a number where a yes/no belongs"},
        {"coinNum", "abc", "coinNum holds a text where a number belongs"},
        {"hp", true, "hp holds a yes/no where a number belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        SharedObject::unloadAll();
        // Each case starts with no store and no backup on disk.
        fs::remove_all(saves.saves());
        setProgress(backedUp);
        DataManager::saveCurrentData();
        StoreData damaged = storeOnDisk();
        // The damaged store also holds 9000 coins, so progress taken from it even in part would
        // not equal backedUp.
        damaged.set("coinNum", 9000);
        damaged.set(c.key, c.wrong);
        writeStore(damaged);
        const std::string damagedBytes = rt::StoreFormat::encode(damaged);
        resetState();

        testing::internal::CaptureStderr();
        DataManager::readCurrentData();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(currentProgress(), backedUp);
        // The store file's name inside the save directory.
        const fs::path store = saves.saves() / "Velkandrost_2015_09_24_4.store";
        EXPECT_NE(told.find("velkandrost: saved data " + rt::shownPath(store.string()) + " is damaged (" + c.told +
                            "); it is kept as " + rt::shownPath(store.string() + ".unreadable") + "\n"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("velkandrost: saved data is read from its backup"), std::string::npos) << told;
        // The set-aside file holds the damaged store byte for byte.
        EXPECT_EQ(fileBytes(store.string() + ".unreadable"), damagedBytes);
        resetState();
    }
}

TEST_F(DataManagerTest, WrongTypesInTheStoreAndItsBackupStartANewGameAndKeepBoth) {
    StoreData wrong;
    wrong.set("played", true);
    wrong.set("gunAble2", "owned");
    writeStore(wrong);
    // Written a second time, so that the backup, too, holds the wrong type.
    writeStore(wrong);
    testing::internal::CaptureStderr();
    DataManager::readCurrentData();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(currentProgress(), kNewGame);
    const fs::path store = saves.saves() / "Velkandrost_2015_09_24_4.store";
    EXPECT_TRUE(fs::exists(store.string() + ".unreadable"));
    EXPECT_TRUE(fs::exists(store.string() + ".bak.unreadable"));
    // The new game is saved over the store, as played true on disk shows.
    EXPECT_TRUE(storeOnDisk().get("played").identical(true));
}

// One flipped bit in a key still parses ("plaxed" for "played"); the checksum
// makes it damage, so the progress comes from the backup and saves that follow
// never write a new game over it.
TEST_F(DataManagerTest, AFlippedBitIsDamageAndTheProgressComesFromTheBackup) {
    const Progress older{true, 4, 5, 500, 80, 3000, 10, {true, true, false, true, false, false, false}};
    const Progress newer{true, 5, 5, 700, 95, 3000, 10, {true, true, false, true, false, false, false}};
    setProgress(older);
    // Two saves, so the backup holds `older` and the store `newer`.
    DataManager::saveCurrentData();
    setProgress(newer);
    DataManager::saveCurrentData();
    SharedObject::unloadAll();
    resetState();
    const fs::path store = saves.saves() / "Velkandrost_2015_09_24_4.store";
    std::string bytes = fileBytes(store);
    // Offset 5 from the start of "b played true" falls inside the key, so the line still parses
    // and only the checksum shows the damage.
    bytes[bytes.find("b played true") + 5] ^= 0x01;
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;

    testing::internal::CaptureStderr();
    DataManager::readCurrentData();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(currentProgress(), older);
    EXPECT_NE(told.find("velkandrost: saved data " + rt::shownPath(store.string()) +
                        " is damaged (its checksum does not match its content); it is kept as"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("velkandrost: saved data is read from its backup"), std::string::npos) << told;

    DataManager::coinNum += 1;
    // Two saves after reading from the backup: neither may overwrite the set-aside damaged bytes
    // nor lose the backup's progress.
    DataManager::saveCurrentData();
    DataManager::saveCurrentData();
    EXPECT_EQ(fileBytes(store.string() + ".unreadable"), bytes);
    SharedObject::unloadAll();
    resetState();
    DataManager::readCurrentData();
    // 501 is the older save's 500 coins plus the one added, and passNum is the older save's 4, not
    // a new game's.
    EXPECT_EQ(DataManager::coinNum, 501);
    EXPECT_EQ(DataManager::passNum, 4);
}

fs::path storeFile(const ScopedSaveDirectory& saves) { return saves.saves() / "Velkandrost_2015_09_24_4.store"; }

StoreData decoded(const std::string& bytes) {
    std::string error;
    bool checksummed = false;
    // A store that does not decode reads as empty; the error text and the checksum flag are
    // dropped.
    return rt::StoreFormat::decode(bytes, error, checksummed).value_or(StoreData());
}

// The store in `bytes` with one value set (undefined removes the key).
std::string encodedWith(const std::string& bytes, const std::string& key, const StoreValue& value) {
    StoreData data = decoded(bytes);
    data.set(key, value);
    return rt::StoreFormat::encode(data);
}

// The store as versions from before the checksum wrote it: the last line
// counts the entries only.
std::string withoutChecksum(const std::string& bytes) {
    // Keeps "end " and the entry count after it and drops the rest of that line, so "end 14"
    // followed by more on the same line becomes "end 14".
    const std::size_t footer = bytes.rfind("end ");
    return bytes.substr(0, bytes.find(' ', footer + 4)) + "\n";
}

// Only the first occurrence of `from` is replaced, and `from` must occur in `bytes`.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

const Progress kLevelNine{true, 9, 4, 5000, 700, 3500, 40, {true, true, true, true, true, false, false}};

// Saves the level-nine progress, then `later` over it, so the store holds
// `later` and its backup the level-nine progress.
void saveOverLevelNine(const Progress& later) {
    setProgress(kLevelNine);
    DataManager::saveCurrentData();
    setProgress(later);
    DataManager::saveCurrentData();
    SharedObject::unloadAll();
    // Unloaded and reset, so the next read comes from disk into a fresh state.
    resetState();
}

// One case: its name for failure messages, how the good store is damaged, and the reason the
// damage message must give.
struct NotProgress {
    const char* what;
    // The store file made from the bytes of a good one.
    std::string (*damage)(const std::string& good);
    const char* told;
};

// What was not read as progress never replaces progress: each of these stores
// is set aside and reported, the backup is read, and the saves that follow
// keep the backup's progress on disk.
TEST_F(DataManagerTest, AStoreThatIsNotProgressIsSetAsideAndTheBackupKept) {
    // The damage covers an unknown key, a duplicated key (reported with its line), no entries in
    // either format, played false, played absent, and a checksum that does not match. The last
    // case needs `newer`'s 9100 coins in the store's text.
    const NotProgress cases[] = {
        {"older store with a flipped bit in played",
         [](const std::string& good) { return replaced(withoutChecksum(good), "b played ", "b plcyed "); },
         "it holds \"plcyed\", a key the game never writes"},
        {"older store with a flipped bit in passNum",
         [](const std::string& good) { return replaced(withoutChecksum(good), "i passNum ", "i passNuo "); },
         "it holds \"passNuo\", a key the game never writes"},
        {"older store with a flipped bit that doubles a key",
         [](const std::string& good) { return replaced(withoutChecksum(good), "b gunAble2 ", "b gunAble3 "); },
         "line 8: the key \"gunAble3\" is there twice"},
        {"store without entries", [](const std::string&) { return rt::StoreFormat::encode(StoreData()); },
         "it holds no entries"},
        {"older store without entries", [](const std::string&) { return std::string("velkandrost-store 1\nend 0\n"); },
         "it holds no entries"},
        {"store whose played is false", [](const std::string& good) { return encodedWith(good, "played", false); },
         "played is false"},
        {"older store without played",
         [](const std::string& good) { return withoutChecksum(encodedWith(good, "played", StoreValue())); },
         "it holds no played entry"},
        {"store with a flipped bit", [](const std::string& good) { return replaced(good, "i coinNum 9100", "i coinNum 9101"); },
         "its checksum does not match its content"},
    };
    const Progress newer{true, 9, 4, 9100, 800, 3500, 40, kLevelNine.gunAble};
    const fs::path store = storeFile(saves);
    const std::string backup = store.string() + ".bak";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedObject::unloadAll();
        fs::remove_all(saves.saves());
        saveOverLevelNine(newer);
        // Damage is applied to the store `newer` wrote; the backup still holds the level-nine
        // progress.
        const std::string damaged = c.damage(fileBytes(store));
        std::ofstream(store, std::ios::binary | std::ios::trunc) << damaged;

        testing::internal::CaptureStderr();
        DataManager::readCurrentData();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(currentProgress(), kLevelNine);
        EXPECT_NE(told.find("velkandrost: saved data " + rt::shownPath(store.string()) + " is damaged (" + c.told +
                            "); it is kept as " + rt::shownPath(store.string() + ".unreadable") + "\n"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("velkandrost: saved data is read from its backup " + rt::shownPath(backup)),
                  std::string::npos)
            << told;
        EXPECT_EQ(fileBytes(store.string() + ".unreadable"), damaged);

        DataManager::saveCurrentData();
        DataManager::saveCurrentData();
        // After the two saves the backup still holds the level-nine coins, not a new game's.
        EXPECT_EQ(decoded(fileBytes(backup)).get("coinNum").toInt(), kLevelNine.coinNum);
        SharedObject::unloadAll();
        resetState();
        DataManager::readCurrentData();
        EXPECT_EQ(currentProgress(), kLevelNine);
        resetState();
    }
}

// A new game writes over the progress, but a store it did not read as
// progress does not become the backup: it is set aside.
TEST_F(DataManagerTest, ANewGameSetsAsideAStoreThatIsNotProgress) {
    saveOverLevelNine(kLevelNine);
    const fs::path store = storeFile(saves);
    const std::string damaged = replaced(withoutChecksum(fileBytes(store)), "b played ", "b plcyed ");
    std::ofstream(store, std::ios::binary | std::ios::trunc) << damaged;

    testing::internal::CaptureStderr();
    // createNewData sets the damaged store aside instead of letting it become the backup.
    DataManager::createNewData();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(currentProgress(), kNewGame);
    EXPECT_EQ(fileBytes(store.string() + ".unreadable"), damaged);
    // The backup keeps the level-nine progress that was there before.
    EXPECT_EQ(decoded(fileBytes(store.string() + ".bak")).get("coinNum").toInt(), kLevelNine.coinNum);
}

// Good stores read as they always did: one from before the checksum that holds
// the game's keys (an older version may have left one out), and a checksummed
// one holding a key the game does not know. The game's save writes its own
// keys only.
TEST_F(DataManagerTest, GoodStoresOfEitherFormatAreRead) {
    setProgress(kLevelNine);
    DataManager::saveCurrentData();
    const fs::path store = storeFile(saves);
    const std::string saved = fileBytes(store);
    Progress withoutKills = kLevelNine;
    withoutKills.killNum = 0;
    // An older-format store with every key, one that has lost killNum (which then reads 0), and a
    // checksummed store with an extra key the game does not use.
    const std::pair<std::string, Progress> cases[] = {
        {withoutChecksum(saved), kLevelNine},
        {withoutChecksum(encodedWith(saved, "killNum", StoreValue())), withoutKills},
        {encodedWith(saved, "note", "a key the game does not know"), kLevelNine},
    };
    for (const auto& [bytes, progress] : cases) {
        SCOPED_TRACE(bytes);
        SharedObject::unloadAll();
        resetState();
        std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;
        TraceCapture trace;
        DataManager::readCurrentData();
        EXPECT_EQ(currentProgress(), progress);
        EXPECT_FALSE(fs::exists(store.string() + ".unreadable"));
        for (const std::string& line : trace.lines) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;

        DataManager::saveCurrentData();
        // The save makes the store just read the backup, byte for byte, and writes the fourteen
        // keys of the game only, dropping "note".
        EXPECT_EQ(fileBytes(store.string() + ".bak"), bytes);
        const StoreData written = decoded(fileBytes(store));
        EXPECT_EQ(written.size(), 14u);
        EXPECT_FALSE(written.has("note"));
    }
}

TEST_F(DataManagerTest, EditionFlagFromTheDeviceLanguage) {
    const std::pair<const char*, bool> cases[] = {{"zh-TW", false}, {"zh-CN", false}, {"en-US", true},
                                                  {"en", true},     {"ja", true},      {"", true}};
    // Both zh languages clear enType; every other language, the empty one included, sets it.
    for (const auto& [language, english] : cases) {
        DataManager::enType = true;
        rt::Capabilities::setLanguage(language);
        DataManager::init();
        EXPECT_EQ(DataManager::enType, english) << language;
    }
    // The language option "zh" clears enType even though the device language is still the empty
    // one from the last row.
    rt::Capabilities::setLanguageOption("zh");
    DataManager::enType = true;
    DataManager::init();
    EXPECT_FALSE(DataManager::enType);
    // forceEnType sets both enType and fentype.
    DataManager::forceEnType();
    EXPECT_TRUE(DataManager::enType);
    EXPECT_TRUE(DataManager::fentype);
}

TEST_F(DataManagerTest, LevelFlagsResetAndPassNumberSetAsGiven) {
    DataManager::gameWin = DataManager::gameLose = true;
    DataManager::runningRestart = DataManager::runningReturn = true;
    DataManager::played = true;
    DataManager::lvNum = 3;
    DataManager::coinNum = 70;
    // Only the win, lose, restart and return flags are cleared; played, the level and the coins
    // stay.
    DataManager::resetLevelData();
    EXPECT_FALSE(DataManager::gameWin || DataManager::gameLose);
    EXPECT_FALSE(DataManager::runningRestart || DataManager::runningReturn);
    EXPECT_TRUE(DataManager::played);
    EXPECT_EQ(DataManager::lvNum, 3);
    EXPECT_EQ(DataManager::coinNum, 70);

    DataManager::uploadPassNum(6);
    EXPECT_EQ(DataManager::passNum, 6);
    // uploadPassNum sets the number even when it is lower than the one held.
    DataManager::uploadPassNum(2);
    EXPECT_EQ(DataManager::passNum, 2);
    // resetState dropped the store handle and nothing has opened one since.
    EXPECT_FALSE(DataManager::hasData()) << "no store opened yet";
}

}  // namespace
