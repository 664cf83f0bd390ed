#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "fixtures/GameBinary.h"
#include "fixtures/ShippedGame.h"
#include "game/DataManager.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StoreFormat.h"

// The game killed (SIGKILL) while it saves a won level, at every system call
// of the tick that saves: started again over the same save directory, it
// reads either the progress from before the win or the progress after it,
// never a mix, an older backup or a new game.
namespace {

namespace fs = std::filesystem;
using game::DataManager;

// The files of a directory by name, with their bytes.
using Files = std::map<std::string, std::string>;

Files filesIn(const fs::path& dir) {
    Files files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

void putBack(const fs::path& dir, const Files& files) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

// What a game started over the save directory reads: the stores of this run
// are forgotten first.
std::string progressReadBack() {
    rt::SharedObject::unloadAll();
    return rt::StoreFormat::encode(rt::SharedObject::getLocal(DataManager::storeName)->data());
}

bool gameStartsOver(const fs::path& saves) {
    const std::string command =
        fixtures::gameBinary() + " --headless --frames 60 --save-dir " + saves.string() + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Runs the next tick in a child process stopped at each entry to and exit
// from a system call; at stop `killAt` the child is killed. Answers whether
// the tick ran to its end instead.
bool tickKilledAtStop(rt::Runtime& runtime, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        runtime.tick();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
    for (int stop = 1;; ++stop) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (stop == killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
    }
}

struct Start {
    const char* name;
    // Saves made before the level, beyond the new game's own.
    void (*before)();
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

void noEarlierSave() {}

// A lost run saved its kills and coins, so the backup holds the new game.
void aLostRunSaved() {
    DataManager::coinNum = 40;
    DataManager::killNum = 12;
    DataManager::saveCurrentData();
}

class SaveCrashTest : public ::testing::TestWithParam<Start> {};

TEST_P(SaveCrashTest, AKillDuringTheWinSaveLeavesTheOldOrTheNewProgress) {
    fixtures::ShippedGame game;
    ASSERT_TRUE(game.reachTitle());
    game.startLevel(1, GetParam().before);
    game.frames(5);
    const fs::path saves = game.saves.saves();
    const Files beforeWin = filesIn(saves);
    const std::string oldProgress = progressReadBack();

    // The level is won in the next tick, which saves it.
    DataManager::coinNum += 130;
    DataManager::killNum += 31;
    DataManager::gameWin = true;
    ASSERT_TRUE(tickKilledAtStop(game.runtime, 0));
    const std::string newProgress = progressReadBack();
    ASSERT_NE(newProgress, oldProgress) << "the win saved nothing";

    int killedBefore = 0, killedAfter = 0;
    std::set<Files> startedOver;
    for (int killAt = 1;; ++killAt) {
        putBack(saves, beforeWin);
        if (tickKilledAtStop(game.runtime, killAt)) break;
        const Files leftBehind = filesIn(saves);
        const std::string progress = progressReadBack();
        SCOPED_TRACE("killed at system call stop " + std::to_string(killAt));
        ASSERT_TRUE(progress == oldProgress || progress == newProgress) << progress;
        ++(progress == oldProgress ? killedBefore : killedAfter);
        if (startedOver.insert(leftBehind).second) {
            EXPECT_TRUE(gameStartsOver(saves));
            EXPECT_EQ(progressReadBack(), progress) << "starting the game changed the progress";
        }
    }
    // The kills fell on both sides of the moment the new progress took over.
    EXPECT_GT(killedBefore, 0);
    EXPECT_GT(killedAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, SaveCrashTest,
                         ::testing::Values(Start{"OverANewGame", noEarlierSave},
                                           Start{"WithABackup", aLostRunSaved}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
