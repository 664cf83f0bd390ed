#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/GameBinary.h"
#include "game/DataManager.h"
#include "fixtures/autoplay/PilotedGame.h"

// Levels played to their end by the autopilot over the shipped content, in
// seeded headless runs: the win screen opens and the win is saved.
namespace {

using autoplay::Outcome;
using autoplay::PilotedGame;

constexpr std::uint64_t kSeed = 21;
// Far beyond what a won level takes: a soldier stuck somewhere fails in time.
constexpr std::uint64_t kTickLimit = 12000;

std::string told(const Outcome& o) {
    return "the soldier got to x " + std::to_string(o.furthestX) + (o.sawBoss ? ", saw the boss" : "") +
           ", the level ended " + (o.endTick ? "in tick " + std::to_string(o.endTick) : "never");
}

int savedInt(const std::filesystem::path& saves, const char* key) { return PilotedGame::saved(saves, key).toInt(); }

// The executable replays the input from the same seed for `frames` ticks,
// saving in a directory of its own under `root`; answers that directory.
std::filesystem::path replay(const std::filesystem::path& root, const std::string& input, std::uint64_t frames) {
    const std::filesystem::path dir = root / ("replay-" + std::to_string(frames)), script = dir / "input.txt";
    std::filesystem::create_directories(dir);
    std::ofstream(script) << input;
    const std::string command = fixtures::gameBinary() + " --headless --seed " + std::to_string(kSeed) + " --lang " +
                                PilotedGame::kLanguage + " --save-dir " + (dir / "saves").string() + " --frames " +
                                std::to_string(frames) + " --input " + script.string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir / "saves";
}

// Level 1 from the title: a new game, level select, the way to the boss past
// x 4400, the fight and the boss's walk-off. The executable, given the same
// seed and the input the autopilot gave, ends the level in the same tick with
// the same coins and kills saved.
TEST(LevelWinTest, TheAutopilotBeatsTheFirstBossAndTheExecutableReplaysItsInput) {
    PilotedGame run(kSeed);
    ASSERT_TRUE(run.newGameToLevelOne()) << "the title, level select or level 1 did not open";
    const Outcome outcome = run.play(kTickLimit);
    ASSERT_TRUE(outcome.won) << told(outcome);
    EXPECT_TRUE(outcome.sawBoss);
    const std::filesystem::path saves = run.game.saves.saves();
    EXPECT_EQ(savedInt(saves, "passNum"), 1);
    EXPECT_GT(savedInt(saves, "coinNum"), 0);

    const std::filesystem::path root = run.game.saves.root();
    EXPECT_EQ(savedInt(replay(root, run.hands.script(), outcome.endTick), "passNum"), 0)
        << "the replay won before tick " << outcome.endTick;
    const std::filesystem::path replayed = replay(root, run.hands.script(), outcome.endTick + 1);
    EXPECT_EQ(savedInt(replayed, "passNum"), 1) << "the replay did not win in tick " << outcome.endTick;
    EXPECT_EQ(savedInt(replayed, "coinNum"), savedInt(saves, "coinNum"));
    EXPECT_EQ(savedInt(replayed, "killNum"), savedInt(saves, "killNum"));
}

// Levels 6 to 8 come after five won levels and their shop visits: the soldier
// carries every gun and the health and defence their coins bought.
void veteranKit() {
    game::DataManager::gunAble.fill(true);
    game::DataManager::hp *= 3;
    game::DataManager::df = 5;
}

// Levels won by reaching a point, each from its start with a veteran's kit.
class GoalLevelWinTest : public ::testing::TestWithParam<int> {};

TEST_P(GoalLevelWinTest, TheAutopilotReachesTheGoal) {
    const int level = GetParam();
    PilotedGame run(kSeed);
    ASSERT_TRUE(run.game.reachTitle());
    run.game.startLevel(level, veteranKit);
    const Outcome outcome = run.play(kTickLimit);
    ASSERT_TRUE(outcome.won) << told(outcome);
    EXPECT_EQ(savedInt(run.game.saves.saves(), "passNum"), level);
    EXPECT_GT(savedInt(run.game.saves.saves(), "coinNum"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalLevelWinTest, ::testing::Values(6, 7, 8),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
