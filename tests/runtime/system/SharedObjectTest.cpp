#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/TraceCapture.h"
#include "runtime/system/ScopedEnvironment.h"
#include "runtime/system/ScopedSaveDirectory.h"
#include "runtime/system/SharedObject.h"

namespace {

namespace fs = std::filesystem;
using rt::SharedObject;
using rt::StoreValue;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path storePath(const ScopedSaveDirectory& dir, const std::string& name) {
    return dir.saves() / (SharedObject::fileNameFor(name) + ".store");
}

fs::path withSuffix(fs::path path, const char* suffix) { return path += suffix; }

int coinsAfterReload(const std::string& name) {
    SharedObject::unloadAll();
    return SharedObject::getLocal(name)->data().get("coins").toInt();
}

// Two saves: the store holds coins 2 and its backup coins 1.
void saveTwice(const std::string& name) {
    auto so = SharedObject::getLocal(name);
    so->data().set("coins", 1);
    ASSERT_TRUE(so->flush());
    so->data().set("coins", 2);
    ASSERT_TRUE(so->flush());
}

TEST(SharedObjectTest, EveryTypeRoundTripsThroughTheFile) {
    ScopedSaveDirectory dir;
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<std::string, StoreValue>> entries = {
        {"yes", true},
        {"no", false},
        {"zero", 0},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"tenth", 0.1},
        {"third", 1.0 / 3},
        {"negativeZero", -0.0},
        {"nan", std::nan("")},
        {"inf", inf},
        {"minusInf", -inf},
        {"tiny", 5e-324},
        {"huge", DBL_MAX},
        {"whole", 3000.0},
        {"empty", ""},
        {"spaces", " two  words "},
        {"percent", "%41%"},
        {"lines", "a\nb\r\nc\td"},
        {"unicode", "ünï 中文 🎮"},
        {"controls", std::string("\0\x01\x7f\xff", 4)},
        {"key with spaces\nand %", "v"},
        {"", "empty key"},
    };
    auto so = SharedObject::getLocal("Velkandrost_2015_09_24_4");
    for (const auto& [key, value] : entries) so->data().set(key, value);
    ASSERT_TRUE(so->flush());

    SharedObject::unloadAll();
    auto again = SharedObject::getLocal("Velkandrost_2015_09_24_4");
    ASSERT_NE(again, so);
    EXPECT_EQ(again->data().size(), entries.size());
    for (const auto& [key, value] : entries) EXPECT_TRUE(again->data().get(key).identical(value)) << key;
    EXPECT_TRUE(again->data().get("absent").isUndefined());
}

TEST(SharedObjectTest, OneObjectPerNameAndNoNameLeavesTheSaveDirectory) {
    ScopedSaveDirectory dir;
    auto game = SharedObject::getLocal("game");
    EXPECT_EQ(SharedObject::getLocal("game"), game);
    EXPECT_NE(SharedObject::getLocal("other"), game);

    const std::vector<std::string> names = {"..", "../escape", "/etc/passwd", "a/b", "..\\x", ".hidden", "~", std::string("n\0ul", 4)};
    for (const std::string& name : names) {
        auto so = SharedObject::getLocal(name);
        so->data().set("k", 1);
        EXPECT_TRUE(so->flush()) << name;
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir.root())) EXPECT_EQ(entry.path().filename(), "saves");
    for (const auto& entry : fs::directory_iterator(dir.saves())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, names.size());

    EXPECT_THROW(SharedObject::getLocal(""), std::invalid_argument);
    EXPECT_THROW(SharedObject::getLocal(std::string(300, 'x')), std::invalid_argument);
}

struct Damage {
    const char* what;
    std::string (*apply)(const std::string& good);
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.what; }

class SharedObjectDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(SharedObjectDamageTest, DamagedStoreIsSetAsideAndItsBackupUsed) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    fs::path store = storePath(dir, "game");
    std::string damaged = GetParam().apply(readFile(store));
    writeFile(store, damaged);

    EXPECT_EQ(coinsAfterReload("game"), 1);
    fs::path aside = withSuffix(store, ".unreadable");
    EXPECT_EQ(readFile(aside), damaged);

    auto so = SharedObject::getLocal("game");
    so->data().set("coins", 3);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(readFile(aside), damaged);
    EXPECT_EQ(coinsAfterReload("game"), 3);
}

std::string cutInHalf(const std::string& good) { return good.substr(0, good.size() / 2); }
std::string withoutLastLine(const std::string& good) { return good.substr(0, good.rfind('\n', good.size() - 2) + 1); }
std::string emptied(const std::string&) { return ""; }
std::string garbage(const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }
std::string badEntry(const std::string& good) {
    std::string out = good;
    out.replace(out.find("i coins 2"), 9, "i coins two");
    return out;
}
// Still a well-formed store, saying 3 coins: only the checksum tells.
std::string oneBitFlipped(const std::string& good) {
    std::string out = good;
    out[out.find("i coins 2") + 8] ^= 0x01;
    return out;
}

INSTANTIATE_TEST_SUITE_P(Damages, SharedObjectDamageTest,
                         testing::Values(Damage{"CutInHalf", cutInHalf}, Damage{"LastLineLost", withoutLastLine},
                                         Damage{"Empty", emptied}, Damage{"Garbage", garbage},
                                         Damage{"BadEntry", badEntry}, Damage{"OneBitFlipped", oneBitFlipped}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST(SharedObjectTest, StoreAndBackupBothUnreadableStartEmptyAndBothAreKept) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    fs::path store = storePath(dir, "game");
    fs::path backup = withSuffix(store, ".bak");
    writeFile(store, "not a store\n");
    writeFile(backup, "");

    SharedObject::unloadAll();
    auto so = SharedObject::getLocal("game");
    EXPECT_EQ(so->data().size(), 0u);
    EXPECT_EQ(readFile(withSuffix(store, ".unreadable")), "not a store\n");
    EXPECT_TRUE(fs::exists(withSuffix(backup, ".unreadable")));

    so->data().set("coins", 5);
    ASSERT_TRUE(so->flush());
    writeFile(store, "damaged again\n");
    EXPECT_EQ(coinsAfterReload("game"), 0);
    EXPECT_EQ(readFile(withSuffix(store, ".unreadable")), "not a store\n");
    EXPECT_EQ(readFile(withSuffix(store, ".unreadable-2")), "damaged again\n");
}

TEST(SharedObjectTest, MissingStoreIsReadFromItsBackup) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    fs::remove(storePath(dir, "game"));
    EXPECT_EQ(coinsAfterReload("game"), 1);
}

TEST(SharedObjectTest, FailedWriteLeavesTheLastGoodFileAndTheValues) {
    ScopedSaveDirectory dir;
    auto so = SharedObject::getLocal("game");
    so->data().set("coins", 1);
    ASSERT_TRUE(so->flush());
    fs::path store = storePath(dir, "game");
    std::string good = readFile(store);

    // A directory where the temporary file goes makes the write fail, also for root.
    fs::path temp = withSuffix(store, ".tmp");
    fs::create_directories(temp / "blocker");
    so->data().set("coins", 2);
    EXPECT_FALSE(so->flush());
    EXPECT_EQ(readFile(store), good);
    EXPECT_EQ(so->data().get("coins").toInt(), 2);

    fs::remove_all(temp);
    EXPECT_TRUE(so->flush());
    EXPECT_EQ(coinsAfterReload("game"), 2);
    EXPECT_EQ(readFile(withSuffix(store, ".bak")), good);
}

// Whatever stops the write, the player hears of it once, with the reason, and
// the game keeps its values; once a save succeeds a new failure is told again.
TEST(SharedObjectTest, AFailingSaveIsReportedOnceWithItsReasonAndPlayGoesOn) {
    const struct {
        const char* what;
        void (*block)(const ScopedSaveDirectory& dir);
        void (*unblock)(const ScopedSaveDirectory& dir);
        const char* reason;
    } cases[] = {
        {"the save directory is a file",
         [](const auto& dir) {
             fs::remove_all(dir.saves());
             writeFile(dir.saves(), "a file");
         },
         [](const auto& dir) { fs::remove(dir.saves()); }, "cannot be made (Not a directory)"},
        {"a directory is where the temporary goes",
         [](const auto& dir) { fs::create_directories(withSuffix(storePath(dir, "game"), ".tmp") / "x"); },
         [](const auto& dir) { fs::remove_all(withSuffix(storePath(dir, "game"), ".tmp")); },
         "game.store.tmp cannot be made (Is a directory)"},
    };
    for (const auto& c : cases) {
        ScopedSaveDirectory dir;
        auto so = SharedObject::getLocal("game");
        c.block(dir);
        TraceCapture trace;
        testing::internal::CaptureStderr();
        for (int coins = 1; coins <= 3; ++coins) {
            so->data().set("coins", coins);
            EXPECT_FALSE(so->flush()) << c.what;
        }
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(trace.lines.size(), 1u) << c.what;
        EXPECT_NE(trace.lines[0].find("progress cannot be saved"), std::string::npos) << trace.lines[0];
        EXPECT_NE(trace.lines[0].find(c.reason), std::string::npos) << trace.lines[0];
        EXPECT_EQ(said, "velkandrost: " + trace.lines[0] + "\n");
        EXPECT_EQ(so->data().get("coins").toInt(), 3) << c.what;

        c.unblock(dir);
        EXPECT_TRUE(so->flush()) << c.what;
        EXPECT_EQ(coinsAfterReload("game"), 3) << c.what;
        c.block(dir);
        so = SharedObject::getLocal("game");
        EXPECT_FALSE(so->flush()) << c.what;
        EXPECT_EQ(trace.lines.size(), 2u) << c.what;
    }
}

// Temporary files left by a save cut short go when the store is next opened;
// what a save never leaves (a directory) stays.
TEST(SharedObjectTest, TheLeftoversOfAnInterruptedSaveAreRemovedWhenTheStoreIsOpened) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    saveTwice("other");
    fs::path store = storePath(dir, "game");
    fs::path temp = withSuffix(store, ".tmp"), backupTemp = withSuffix(store, ".bak.tmp");
    fs::path otherTemp = withSuffix(storePath(dir, "other"), ".tmp");
    writeFile(temp, "velkandrost-store 1\ni coins 9\n");
    fs::create_symlink("/nonexistent", backupTemp);
    fs::create_directory(otherTemp);

    EXPECT_EQ(coinsAfterReload("game"), 2);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(backupTemp)));
    EXPECT_EQ(coinsAfterReload("other"), 2);
    EXPECT_TRUE(fs::is_directory(otherTemp));
}

// Run in a child that cannot open the store (a user who is not its owner, so
// also when the tests run as root): the message says why, not that it is
// damaged, and the backup is read.
TEST(SharedObjectTest, AStoreThatCannotBeOpenedSaysWhyAndIsKept) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    fs::path store = storePath(dir, "game");
    fs::permissions(dir.root(), fs::perms::all);
    fs::permissions(dir.saves(), fs::perms::all);
    fs::permissions(store, fs::perms::none);
    fs::permissions(withSuffix(store, ".bak"), fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
            SharedObject::unloadAll();
            std::_Exit(SharedObject::getLocal("game")->data().get("coins").toInt());
        },
        testing::ExitedWithCode(1),
        "game.store cannot be read \\(Permission denied\\); it is kept as .*game.store.unreadable");
}

// Stores on players' disks: those written before the checksum was kept, and
// those with it (a different checksum would make every one of them damaged).
TEST(SharedObjectTest, StoresWrittenWithAndWithoutTheChecksumRead) {
    ScopedSaveDirectory dir;
    fs::create_directories(dir.saves());
    writeFile(storePath(dir, "old"), "velkandrost-store 1\ni coins 7\nend 1\n");
    writeFile(storePath(dir, "new"), "velkandrost-store 1\ni coins 8\nend 1 849c3361\n");
    EXPECT_EQ(coinsAfterReload("old"), 7);
    EXPECT_EQ(coinsAfterReload("new"), 8);
    EXPECT_FALSE(fs::exists(withSuffix(storePath(dir, "old"), ".unreadable")));
    EXPECT_FALSE(fs::exists(withSuffix(storePath(dir, "new"), ".unreadable")));
}

TEST(SharedObjectTest, SaveDirectoryComesFromTheSettingThenTheEnvironment) {
    ScopedEnvironment env;
    SharedObject::setSaveDirectory("");
    env.set("VELK_SAVE_DIR", "/tmp/velk-saves");
    env.set("XDG_DATA_HOME", "/xdg");
    env.set("HOME", "/home/player");
    EXPECT_EQ(SharedObject::saveDirectory(), "/tmp/velk-saves");
    env.set("VELK_SAVE_DIR", nullptr);
    EXPECT_EQ(SharedObject::saveDirectory(), "/xdg/velkandrost");
    env.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(SharedObject::saveDirectory(), "/home/player/.local/share/velkandrost");

    SharedObject::setSaveDirectory("/opt/saves");
    EXPECT_EQ(SharedObject::saveDirectory(), "/opt/saves");
    SharedObject::setSaveDirectory("");
}

}  // namespace
