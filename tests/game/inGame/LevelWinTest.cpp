#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/GameBinary.h"
#include "fixtures/autoplay/FairKit.h"
#include "fixtures/autoplay/PilotedGame.h"
#include "runtime/render/StageRenderer.h"

// Levels played to their end by the autopilot over the shipped content, in
// seeded headless runs, with only what a player could carry: the win screen
// opens and the win is saved.
namespace {

using autoplay::fairKit;
using autoplay::Outcome;
using autoplay::PilotedGame;

constexpr std::uint64_t kSeed = 21;
// Far beyond what a won level takes: a soldier stuck somewhere fails in time.
constexpr std::uint64_t kTickLimit = 30000;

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

// Each level from its start with a fair kit, played to the win screen (after
// level 9 the final screen).
class FairLevelWinTest : public ::testing::TestWithParam<int> {};

TEST_P(FairLevelWinTest, TheAutopilotWinsIt) {
    const int level = GetParam();
    PilotedGame run(kSeed);
    ASSERT_TRUE(run.game.reachTitle());
    run.game.startLevel(level, [level] { fairKit(level); });
    const Outcome outcome = run.play(kTickLimit);
    ASSERT_TRUE(outcome.won) << told(outcome);
    EXPECT_EQ(savedInt(run.game.saves.saves(), "passNum"), level);
    EXPECT_GT(savedInt(run.game.saves.saves(), "coinNum"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FairLevelWinTest, ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The screen as a number: equal pictures, equal numbers.
std::uint64_t pictureOf(const rt::Stage& stage) {
    rt::StageRenderer renderer;
    renderer.render(stage);
    const rt::BitmapData& frame = renderer.framebuffer();
    const std::uint32_t* pixels = frame.pixels();
    std::uint64_t hash = 1469598103934665603ULL;
    for (int i = 0; i < frame.width() * frame.height(); ++i) hash = (hash ^ pixels[i]) * 1099511628211ULL;
    return hash;
}

struct Ending {
    std::uint64_t endTick = 0;
    std::uint64_t picture = 0;
    std::string input;
};

Ending playLevelSeven() {
    PilotedGame run(kSeed);
    if (!run.game.reachTitle()) return {};
    run.game.startLevel(7, [] { fairKit(7); });
    const Outcome outcome = run.play(kTickLimit);
    return {outcome.endTick, pictureOf(*run.game.runtime.stage()), run.hands.script()};
}

TEST(LevelWinDeterminismTest, TheSameSeedPlaysTheSameGameToTheSamePicture) {
    const Ending first = playLevelSeven();
    ASSERT_GT(first.endTick, 0U) << "level 7 never ended";
    const Ending second = playLevelSeven();
    EXPECT_EQ(second.endTick, first.endTick);
    EXPECT_EQ(second.picture, first.picture);
    EXPECT_EQ(second.input, first.input);
}

}  // namespace
