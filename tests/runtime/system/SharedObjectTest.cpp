#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/ShownWord.h"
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

std::map<std::string, std::string> filesOf(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory))
        files[entry.path().filename().string()] = entry.is_regular_file() ? readFile(entry.path()) : "(not a file)";
    return files;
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

// The store "game", saved with coins `first` to `last` in turn, each save
// expected to go through; what is said goes to the trace, standard error is
// dropped.
std::shared_ptr<SharedObject> openAndSaveCoins(int first, int last) {
    testing::internal::CaptureStderr();
    auto so = SharedObject::getLocal("game");
    for (int coins = first; coins <= last; ++coins) {
        so->data().set("coins", coins);
        EXPECT_TRUE(so->flush());
    }
    testing::internal::GetCapturedStderr();
    return so;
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
    std::size_t stores = 0;
    for (const auto& entry : fs::directory_iterator(dir.root())) EXPECT_EQ(entry.path().filename(), "saves");
    for (const auto& entry : fs::directory_iterator(dir.saves())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        stores += entry.path().extension() == ".store";
    }
    EXPECT_EQ(stores, names.size());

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

// Files this process writes cannot grow past `bytes` while it lives, as on a
// disk with only that much room left; it holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

TEST(SharedObjectTest, FailedWriteLeavesTheLastGoodFileAndTheValues) {
    ScopedSaveDirectory dir;
    auto so = SharedObject::getLocal("game");
    so->data().set("coins", 1);
    ASSERT_TRUE(so->flush());
    fs::path store = storePath(dir, "game");
    std::string good = readFile(store);

    so->data().set("coins", 2);
    {
        FileSizeLimit full(8);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(so->flush());
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(readFile(store), good);
    EXPECT_EQ(so->data().get("coins").toInt(), 2);

    EXPECT_TRUE(so->flush());
    EXPECT_EQ(coinsAfterReload("game"), 2);
    EXPECT_EQ(readFile(withSuffix(store, ".bak")), good);
}

// A backup that cannot be kept does not stop the store being replaced whole;
// the player hears of it once while it keeps failing, and the backup is kept
// again as soon as it can be.
TEST(SharedObjectTest, AStoreIsSavedWhenItsBackupCannotBeKept) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    const fs::path backup = withSuffix(storePath(dir, "game"), ".bak");
    fs::remove(backup);
    fs::create_directories(backup / "blocker");
    TraceCapture trace;
    auto so = openAndSaveCoins(3, 5);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(trace.lines[0], "no backup of the saved progress can be kept: " + rt::shownPath(backup.string()) +
                                  " cannot be replaced (Is a directory); the progress is saved without one");
    EXPECT_TRUE(fs::is_directory(backup / "blocker"));

    fs::remove_all(backup);
    so->data().set("coins", 6);
    EXPECT_TRUE(so->flush());
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(coinsAfterReload("game"), 6);
    fs::remove(storePath(dir, "game"));
    EXPECT_EQ(coinsAfterReload("game"), 5) << "the backup is kept again";
}

// The disk has room for the new store, not for the larger one it replaces.
TEST(SharedObjectTest, AStoreIsSavedWhenThereIsNoRoomForItsBackup) {
    ScopedSaveDirectory dir;
    auto so = SharedObject::getLocal("game");
    so->data().set("note", std::string(4000, 'n'));
    ASSERT_TRUE(so->flush());
    so->data().set("note", StoreValue());
    so->data().set("coins", 7);
    TraceCapture trace;
    {
        FileSizeLimit nearlyFull(1000);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(so->flush());
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(coinsAfterReload("game"), 7);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("no backup of the saved progress can be kept: "), std::string::npos);
    EXPECT_NE(trace.lines[0].find("cannot be written (File too large)"), std::string::npos) << trace.lines[0];
    for (const auto& [name, bytes] : filesOf(dir.saves()))
        EXPECT_TRUE(name == "game.store" || name == "game.store.lock") << name << " is left behind";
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
        {"a directory is where the store goes",
         [](const auto& dir) {
             fs::remove(storePath(dir, "game"));
             fs::create_directories(storePath(dir, "game") / "x");
         },
         [](const auto& dir) { fs::remove_all(storePath(dir, "game")); },
         "game.store\" is a directory, not a file and is not written over"},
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

// Temporary files left by a save cut short go when the store is next opened,
// under today's names and the fixed ones of older versions; what a save never
// leaves (a directory, the lock file) stays.
TEST(SharedObjectTest, TheLeftoversOfAnInterruptedSaveAreRemovedWhenTheStoreIsOpened) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    saveTwice("other");
    fs::path store = storePath(dir, "game");
    const std::vector<fs::path> leftovers = {withSuffix(store, ".tmp"), withSuffix(store, ".tmp-a1B2c3"),
                                             withSuffix(store, ".bak.tmp-Zz9yY8")};
    for (const fs::path& leftover : leftovers) writeFile(leftover, "velkandrost-store 1\ni coins 9\n");
    fs::create_symlink("/nonexistent", withSuffix(store, ".bak.tmp"));
    fs::path otherTemp = withSuffix(storePath(dir, "other"), ".tmp-000000");
    fs::create_directory(otherTemp);

    EXPECT_EQ(coinsAfterReload("game"), 2);
    for (const fs::path& leftover : leftovers) EXPECT_FALSE(fs::exists(fs::symlink_status(leftover))) << leftover;
    EXPECT_FALSE(fs::exists(fs::symlink_status(withSuffix(store, ".bak.tmp"))));
    EXPECT_TRUE(fs::exists(withSuffix(store, ".lock")));
    EXPECT_EQ(coinsAfterReload("other"), 2);
    EXPECT_TRUE(fs::is_directory(otherTemp));
}

// Every save writes a temporary of its own and leaves none behind: a file
// under the fixed name older versions wrote to, made while the store is open,
// is not truncated.
TEST(SharedObjectTest, ASaveWritesATemporaryOfItsOwn) {
    ScopedSaveDirectory dir;
    auto so = SharedObject::getLocal("game");
    fs::create_directories(dir.saves());
    const fs::path fixedTemp = withSuffix(storePath(dir, "game"), ".tmp");
    writeFile(fixedTemp, "an older game's save in progress");
    saveTwice("game");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.saves())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"game.store", "game.store.bak", "game.store.lock", "game.store.tmp"}));
    EXPECT_EQ(readFile(fixedTemp), "an older game's save in progress");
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

// In a child that is not the owner of the files, so permissions hold also
// when the tests run as root: reads the store "game" and saves it. Exit
// status: the coins read, plus 100 when the save went through.
[[noreturn]] void readAndSaveAsAnotherUser() {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
    auto so = SharedObject::getLocal("game");
    const int coins = so->data().get("coins").toInt();
    so->data().set("coins", 5);
    std::_Exit(coins + (so->flush() ? 100 : 0));
}

// A file put in the way (the store, or its lock), and what the player is told of it.
struct Block {
    const char* what;
    void (*block)(const fs::path& file);
    const char* reason;
};

void PrintTo(const Block& b, std::ostream* out) { *out << b.what; }

std::string blockName(const testing::TestParamInfo<Block>& info) { return info.param.what; }

class SharedObjectUnreachableTest : public testing::TestWithParam<Block> {};

// A store that cannot be opened, whatever it holds, is read from its backup
// for the run, stays where it is as it is, and nothing is saved over it. Read
// in a child that is not the store's owner, so permissions hold also when the
// tests run as root.
TEST_P(SharedObjectUnreachableTest, AStoreThatCannotBeOpenedIsLeftInPlaceAndNothingIsSavedOverIt) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    SharedObject::unloadAll();
    fs::path store = storePath(dir, "game");
    const std::string backup = readFile(withSuffix(store, ".bak"));
    fs::permissions(dir.root(), fs::perms::all);
    fs::permissions(dir.saves(), fs::perms::all);
    fs::permissions(withSuffix(store, ".bak"), fs::perms::owner_read | fs::perms::others_read);
    fs::remove(withSuffix(store, ".lock"));  // the child makes its own
    GetParam().block(store);
    const fs::file_type blocked = fs::symlink_status(store).type();
    const std::string blockedBytes = blocked == fs::file_type::regular ? readFile(store) : "";

    EXPECT_EXIT(
        readAndSaveAsAnotherUser(),
        testing::ExitedWithCode(1),
        std::string("game.store\" ") + GetParam().reason +
            "; it is left as it is, and this run saves no progress\n"
            "velkandrost: saved data is read from its backup .*game.store.bak\"\n"
            "velkandrost: progress cannot be saved: .*game.store\" " + GetParam().reason +
            " and is left as it is; play goes on without saving");

    EXPECT_EQ(fs::symlink_status(store).type(), blocked);
    if (blocked == fs::file_type::regular) {
        EXPECT_EQ(readFile(store), blockedBytes);
    }
    EXPECT_EQ(readFile(withSuffix(store, ".bak")), backup);
    EXPECT_FALSE(fs::exists(withSuffix(store, ".unreadable")));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SharedObjectUnreachableTest,
    testing::Values(Block{"PermissionDenied", [](const fs::path& store) { fs::permissions(store, fs::perms::none); },
                          "cannot be read \\(Permission denied\\)"},
                    Block{"Directory",
                          [](const fs::path& store) {
                              fs::remove(store);
                              fs::create_directories(store / "x");
                          },
                          "is a directory, not a file"},
                    Block{"Fifo",
                          [](const fs::path& store) {
                              fs::remove(store);
                              ::mkfifo(store.c_str(), 0666);
                          },
                          "is not a regular file"},
                    Block{"LinkToNothing",
                          [](const fs::path& store) {
                              fs::remove(store);
                              fs::create_symlink("/velk-unmounted-drive/game.store", store);
                          },
                          "is a symbolic link to \"/velk-unmounted-drive/game.store\", which is not there"}),
    blockName);

class SharedObjectLockTest : public testing::TestWithParam<Block> {};

// A store whose lock file cannot be opened cannot be kept to one game: it is
// said why, and the run neither reads nor saves it. Run in a child that is not
// the owner of the files, so permissions hold also when the tests run as root.
TEST_P(SharedObjectLockTest, ALockFileThatCannotBeOpenedRefusesTheStoreForTheRun) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    SharedObject::unloadAll();
    const fs::path lock = withSuffix(storePath(dir, "game"), ".lock");
    fs::remove(lock);
    fs::permissions(dir.root(), fs::perms::all);
    fs::permissions(dir.saves(), fs::perms::all);
    GetParam().block(lock);
    const auto before = filesOf(dir.saves());

    EXPECT_EXIT(
        readAndSaveAsAnotherUser(),
        testing::ExitedWithCode(0),
        std::string("velkandrost: the lock file .*game.store.lock\" cannot be opened \\(") + GetParam().reason +
            "\\); this run neither reads nor saves it\n"
            "velkandrost: progress cannot be saved: the lock file .*; play goes on without saving\n");

    fs::permissions(dir.saves(), fs::perms::owner_all);
    EXPECT_EQ(filesOf(dir.saves()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SharedObjectLockTest,
    testing::Values(Block{"Directory", [](const fs::path& lock) { fs::create_directory(lock); }, "Is a directory"},
                    Block{"SymbolicLink",
                          [](const fs::path& lock) {
                              writeFile(withSuffix(lock, ".target"), "");
                              fs::create_symlink(withSuffix(lock, ".target"), lock);
                          },
                          "it is a symbolic link"},
                    Block{"NotWritable",
                          [](const fs::path& lock) {
                              writeFile(lock, "");
                              fs::permissions(lock, fs::perms::owner_read | fs::perms::others_read);
                          },
                          "Permission denied"},
                    Block{"ReadOnlyDirectory",
                          [](const fs::path& lock) {
                              fs::permissions(lock.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                                      fs::perms::others_read | fs::perms::others_exec);
                          },
                          "Permission denied"}),
    blockName);

// A backup linked to a drive that is not mounted is never saved over: while
// the store reads, saves go on without a backup.
TEST(SharedObjectTest, ABackupLinkedToNothingIsLeftInPlace) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    const fs::path store = storePath(dir, "game"), backup = withSuffix(store, ".bak");
    const fs::path target = dir.root() / "unmounted" / "game.store.bak";
    fs::remove(backup);
    fs::create_symlink(target, backup);
    SharedObject::unloadAll();
    TraceCapture trace;
    openAndSaveCoins(3, 4);
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_EQ(trace.lines[0], "no backup of the saved progress can be kept: " + rt::shownPath(backup.string()) +
                                  " is a symbolic link to " + rt::shownPath(target.string()) +
                                  ", which is not there; the progress is saved without one");
    EXPECT_EQ(fs::read_symlink(backup), target);
}

// With no store to read (a first start, or a store just set aside as
// damaged), a backup place holding a directory or a link to nothing stops no
// save: the store is saved, the place is left as it is, and the player hears
// once that no backup is kept.
TEST(SharedObjectTest, ABackupPlaceHoldingNoFileStopsNoSaveOfANewStore) {
    const struct {
        const char* what;
        void (*block)(const fs::path& backup);
        const char* told;
    } places[] = {
        {"a directory", [](const fs::path& backup) { fs::create_directories(backup / "x"); },
         "is a directory, not a file"},
        {"a link to nothing",
         [](const fs::path& backup) { fs::create_symlink(backup.parent_path() / "unmounted" / "x.bak", backup); },
         "is a symbolic link to "},
    };
    for (const auto& place : places)
        for (const char* store : {"no store", "a damaged store"}) {
            SCOPED_TRACE(std::string(place.what) + ", " + store);
            ScopedSaveDirectory dir;
            const fs::path backup = withSuffix(storePath(dir, "game"), ".bak");
            fs::create_directories(dir.saves());
            place.block(backup);
            if (std::string(store) != "no store") writeFile(storePath(dir, "game"), "not a store\n");
            const fs::file_type placed = fs::symlink_status(backup).type();
            TraceCapture trace;
            openAndSaveCoins(1, 2);
            const auto toldOfBackup =
                std::count_if(trace.lines.begin(), trace.lines.end(), [](const std::string& line) {
                    return line.starts_with("no backup of the saved progress can be kept: ");
                });
            EXPECT_EQ(toldOfBackup, 1);
            const std::string told = "no backup of the saved progress can be kept: " + rt::shownPath(backup.string()) +
                                     " " + place.told;
            EXPECT_EQ(trace.lines.back().rfind(told, 0), 0u) << trace.lines.back();
            EXPECT_EQ(coinsAfterReload("game"), 2);
            EXPECT_EQ(fs::symlink_status(backup).type(), placed);
        }
}

// The store "game", saved twice, moved to `synced/<target>` beside the save
// directory and linked from where it was; answers the synced folder.
fs::path storeLinkedInto(const ScopedSaveDirectory& dir, const std::string& target) {
    saveTwice("game");
    SharedObject::unloadAll();
    const fs::path store = storePath(dir, "game"), synced = dir.root() / "synced";
    fs::create_directories(synced);
    fs::rename(store, synced / target);
    fs::remove(withSuffix(store, ".bak"));
    fs::remove(withSuffix(store, ".lock"));
    fs::create_symlink("../synced/" + target, store);
    return synced;
}

// A store linked into another folder (a synced one, say) stays a link: the
// file it leads to is saved as if its path had been given, with the backup
// and the lock beside it, on its own file system.
TEST(SharedObjectTest, AStoreThatIsALinkStaysOneAndWhatItLeadsToIsSaved) {
    ScopedSaveDirectory dir;
    const fs::path synced = storeLinkedInto(dir, "game.store"), store = storePath(dir, "game");

    auto so = SharedObject::getLocal("game");
    EXPECT_EQ(so->data().get("coins").toInt(), 2);
    so->data().set("coins", 3);
    ASSERT_TRUE(so->flush());

    EXPECT_EQ(fs::read_symlink(store), "../synced/game.store");
    EXPECT_EQ(coinsAfterReload("game"), 3);
    fs::remove(store);
    EXPECT_EQ(coinsAfterReload("game"), 0) << "the save went through the link, not beside it";
    const auto kept = filesOf(synced);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_TRUE(kept.count("game.store.lock"));
    EXPECT_NE(kept.at("game.store").find("i coins 3"), std::string::npos);
    EXPECT_NE(kept.at("game.store.bak").find("i coins 2"), std::string::npos);
}

// The folder a linked store leads to belongs to the player: of the names
// there that start like a save's temporaries, only those a save makes go.
TEST(SharedObjectTest, OnlyTheNamesASaveMakesAreRemovedBesideALinkedStore) {
    ScopedSaveDirectory dir;
    const fs::path synced = storeLinkedInto(dir, "game");
    const struct {
        const char* name;
        bool removed;
    } names[] = {
        {"game.tmp", true},
        {"game.tmp-a1B2c3", true},
        {"game.bak.tmp", true},
        {"game.bak.tmp-Zz9yY8", true},
        {"game.tmpl", false},
        {"game.tmp notes.txt", false},
        {"game.bak.tmpl", false},
        {"game.tmp-", false},
        {"game.tmp-notes", false},
        {"game.tmp-a1.2c3", false},
        {"game.tmp-a1B2c3.txt", false},
        {"game.bak.tmp-Zz9yY8x", false},
    };
    for (const auto& file : names) writeFile(synced / file.name, "the player's");

    EXPECT_EQ(coinsAfterReload("game"), 2);
    for (const auto& file : names) EXPECT_EQ(!fs::exists(synced / file.name), file.removed) << file.name;
}

// A save directory linked to a drive that is not mounted: said why, neither
// read nor saved over, and nothing is made where the link leads.
TEST(SharedObjectTest, ASaveDirectoryLinkedToNothingIsLeftInPlace) {
    ScopedSaveDirectory dir;
    const fs::path target = dir.root() / "unmounted" / "saves";
    fs::create_symlink(target, dir.saves());
    TraceCapture trace;
    testing::internal::CaptureStderr();
    auto so = SharedObject::getLocal("game");
    so->data().set("coins", 3);
    EXPECT_FALSE(so->flush());
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(trace.lines.size(), 2u);
    const std::string told = "the save directory " + rt::shownPath(dir.saves().string()) + " is a symbolic link to " +
                             rt::shownPath(target.string()) + ", which is not there";
    EXPECT_EQ(trace.lines[0], told + "; this run neither reads nor saves it");
    EXPECT_EQ(trace.lines[1], "progress cannot be saved: " + told + "; play goes on without saving");
    EXPECT_EQ(fs::read_symlink(dir.saves()), target);
    EXPECT_FALSE(fs::exists(dir.root() / "unmounted"));
}

// Another process holding the store's lock, as a second game started over the
// same save directory would find the first.
class OtherGame {
public:
    explicit OtherGame(const std::string& name) {
        int started[2], stop[2];
        if (::pipe(started) != 0 || ::pipe(stop) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(started[0]);
            ::close(stop[1]);
            std::string problem;
            char held = SharedObject::claim(name, problem) ? 1 : 0;
            if (::write(started[1], &held, 1) != 1) std::_Exit(1);
            char ignored;
            while (::read(stop[0], &ignored, 1) > 0) {
            }
            std::_Exit(0);
        }
        ::close(started[1]);
        ::close(stop[0]);
        stop_ = stop[1];
        char held = 0;
        holds_ = ::read(started[0], &held, 1) == 1 && held == 1;
        ::close(started[0]);
    }
    ~OtherGame() { end(); }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;

    bool holds() const { return holds_; }
    void end() {
        if (pid_ <= 0) return;
        ::close(stop_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int stop_ = -1;
    bool holds_ = false;
};

// Held by another game, the store is neither read nor written: a damaged store
// stays in place, a temporary stays (it may be the other game's save in
// progress), and saves are refused with the way out.
TEST(SharedObjectTest, AStoreAnotherGameHoldsIsNeitherReadNorWritten) {
    ScopedSaveDirectory dir;
    saveTwice("game");
    SharedObject::unloadAll();
    fs::path store = storePath(dir, "game");
    writeFile(store, "damaged\n");
    writeFile(withSuffix(store, ".tmp-Qw3rty"), "another game's save in progress");
    const auto before = filesOf(dir.saves());

    OtherGame other("game");
    ASSERT_TRUE(other.holds());
    std::string problem;
    EXPECT_FALSE(SharedObject::claim("game", problem));
    EXPECT_NE(problem.find("another game is using the saved progress in " + rt::shownPath(store.string())),
              std::string::npos)
        << problem;
    EXPECT_NE(problem.find("--save-dir DIR or VELK_SAVE_DIR"), std::string::npos) << problem;
    {
        TraceCapture trace;
        testing::internal::CaptureStderr();
        auto so = SharedObject::getLocal("game");
        EXPECT_EQ(so->data().size(), 0u);
        so->data().set("coins", 3);
        EXPECT_FALSE(so->flush());
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(trace.lines.size(), 2u);
        EXPECT_EQ(trace.lines[0], problem + "; this run neither reads nor saves it");
        EXPECT_EQ(trace.lines[1], "progress cannot be saved: " + problem + "; play goes on without saving");
    }
    EXPECT_EQ(filesOf(dir.saves()), before);

    // Once the other game has ended, the store is this game's again.
    other.end();
    EXPECT_EQ(coinsAfterReload("game"), 1);
    EXPECT_EQ(readFile(withSuffix(store, ".unreadable")), "damaged\n");
    EXPECT_FALSE(fs::exists(withSuffix(store, ".tmp-Qw3rty")));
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
