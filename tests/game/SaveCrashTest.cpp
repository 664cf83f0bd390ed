#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "fixtures/ShippedGame.h"
#include "fixtures/autoplay/SavedProgress.h"
#include "game/DataManager.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StoreFormat.h"

// The game killed (SIGKILL) while it saves a won level, at every system call
// of the tick that saves: started again over the same save directory, it
// reads either the progress from before the win or the progress after it,
// never a mix, an older backup or a new game.
namespace {

namespace fs = std::filesystem;
using autoplay::continuedFrom;
using autoplay::filesIn;
using autoplay::Progress;
using autoplay::putBack;
using autoplay::SavedFiles;
using game::DataManager;

// What a game started over the save directory reads: the stores of this run
// are forgotten first.
rt::StoreData readBack() {
    rt::SharedObject::unloadAll();
    return rt::SharedObject::getLocal(DataManager::kStoreName)->data();
}

std::string textOf(const rt::StoreData& data) { return rt::StoreFormat::encode(data); }

enum class Ending { ranToEnd, killed, failed, untraceable };

// The child's status when it cannot be traced (no ptrace in this sandbox).
constexpr int kCannotTrace = 77;

Ending endOf(int status) {
    if (!WIFEXITED(status)) return Ending::failed;
    if (WEXITSTATUS(status) == kCannotTrace) return Ending::untraceable;
    return WEXITSTATUS(status) == 0 ? Ending::ranToEnd : Ending::failed;
}

Ending killed(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return Ending::killed;
}

// Runs the next tick in a child process stopped at each entry to and exit
// from a system call; at stop `killAt` the child is killed, so every write,
// flush and rename of a save is cut short in turn.
Ending tickKilledAtStop(rt::Runtime& runtime, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(kCannotTrace);
        ::raise(SIGSTOP);
        runtime.tick();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return endOf(status);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL);
    for (int stop = 1;; ++stop) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) return killed(child);
        ::waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) return endOf(status);
        if (stop == killAt) return killed(child);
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
    // What each kill left in the save directory, with the progress read back from it.
    std::map<SavedFiles, rt::StoreData> leftBehind;
    {
        fixtures::ShippedGame game;
        ASSERT_TRUE(game.reachTitle());
        game.startLevel(1, GetParam().before);
        game.frames(5);
        const fs::path saves = game.saves.saves();
        const SavedFiles beforeWin = filesIn(saves);
        const std::string oldProgress = textOf(readBack());

        // The level is won in the next tick, which saves it.
        DataManager::coinNum += 130;
        DataManager::killNum += 31;
        DataManager::gameWin = true;
        const Ending uncut = tickKilledAtStop(game.runtime, 0);
        if (uncut == Ending::untraceable) GTEST_SKIP() << "processes cannot be traced here (ptrace)";
        ASSERT_EQ(uncut, Ending::ranToEnd);
        const std::string newProgress = textOf(readBack());
        ASSERT_NE(newProgress, oldProgress) << "the win saved nothing";

        int killedBefore = 0, killedAfter = 0;
        for (int killAt = 1;; ++killAt) {
            putBack(saves, beforeWin);
            const Ending ending = tickKilledAtStop(game.runtime, killAt);
            if (ending != Ending::killed) {
                EXPECT_EQ(ending, Ending::ranToEnd);
                break;
            }
            const SavedFiles files = filesIn(saves);
            const rt::StoreData progress = readBack();
            ASSERT_TRUE(textOf(progress) == oldProgress || textOf(progress) == newProgress)
                << "killed at system call stop " << killAt << ", the store reads\n" << textOf(progress);
            ++(textOf(progress) == oldProgress ? killedBefore : killedAfter);
            leftBehind.emplace(files, progress);
        }
        // The kills fell on both sides of the moment the new progress took over.
        EXPECT_GT(killedBefore, 0);
        EXPECT_GT(killedAfter, 0);
    }
    for (const auto& [files, progress] : leftBehind)
        EXPECT_EQ(continuedFrom(files), Progress::of(progress)) << "the game does not continue on what a kill left";
}

INSTANTIATE_TEST_SUITE_P(Starts, SaveCrashTest,
                         ::testing::Values(Start{"OverANewGame", noEarlierSave},
                                           Start{"WithABackup", aLostRunSaved}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
