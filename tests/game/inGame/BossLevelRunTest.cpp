#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/ShippedGame.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "runtime/core/Random.h"
#include "runtime/platform/Input.h"

// Level 4 played headless from a new game by timed keys alone, with a
// seeded random source (level 2 is won by fair play in LevelWinTest): the soldier fights his way to the boss with the
// pistol, tapping its trigger, beats the boss, which leaves, and the level is
// won; the same seed and keys play the same game again.
namespace {

using game::DataManager;

constexpr std::uint32_t kLeft = 65, kRight = 68, kUp = 87, kJump = 75, kFire = 74, kCheat = 79;
constexpr std::uint64_t kSeed = 7;
// Each level is won within 15000 frames; a stuck run ends here.
constexpr int kFrameLimit = 60000;
// Often enough to clear the walls on the way; seldom, since a jump spoils the aim.
constexpr int kJumpEvery = 300;
// Shift+O restores the soldier's health this often, so only the boss decides the run.
constexpr int kHealEvery = 120;
constexpr int kSampleEvery = 300;
// After the win, the level's state check raises the progress.
constexpr int kFramesAfterWin = 5;

// One cycle of the script, in frames: run right; a turn left; stand firing
// left; fire straight up; then up and to the left while moving left.
constexpr int kRun = 80, kTurn = 2, kStand = 100, kUpward = 30, kUpLeft = 10;
constexpr int kCycle = kRun + kTurn + kStand + kUpward + kUpLeft;

struct Keys {
    bool left;
    bool right;
    bool up;
};

Keys keysAt(int frame) {
    const int t = frame % kCycle;
    if (t < kRun) return {false, true, false};
    if (t < kRun + kTurn) return {true, false, false};
    if (t < kRun + kTurn + kStand) return {false, false, false};
    if (t < kRun + kTurn + kStand + kUpward) return {false, false, true};
    return {true, false, true};
}

// What a run showed: when the level's boss came and when the level was won,
// the progress afterwards and where the soldier was along the way.
struct Playthrough {
    int bossFrame = -1;
    int wonFrame = -1;
    int passNum = 0;
    std::vector<double> path;

    bool operator==(const Playthrough&) const = default;
};

struct LevelCase {
    int level;
    std::function<bool(const game::Enimy&)> isItsBoss;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << "level " << c.level; }

class BossLevelRunTest : public ::testing::TestWithParam<LevelCase> {
protected:
    static void key(rt::Runtime& runtime, std::uint32_t code, bool down, bool shift = false) {
        runtime.inject(rt::Input::key(down ? rt::Input::Kind::KeyDown : rt::Input::Kind::KeyUp, code, 0, shift));
    }

    // The frame's keys: pressed or released as the script says.
    static void script(rt::Runtime& runtime, int frame) {
        const Keys keys = keysAt(frame);
        key(runtime, kRight, keys.right);
        key(runtime, kLeft, keys.left);
        key(runtime, kUp, keys.up);
        key(runtime, kJump, frame % kJumpEvery == 0);
        key(runtime, kCheat, frame % kHealEvery == 0, true);
        // A released trigger lets the next shot go at once.
        key(runtime, kFire, frame % 2 == 0);
    }

    Playthrough play() const {
        fixtures::ShippedGame game;
        Playthrough run;
        if (!game.reachTitle()) return run;
        rt::Random::instance().seed(kSeed);
        game::BaseLevel& level = game.startLevel(GetParam().level);
        for (int frame = 0; frame < kFrameLimit && run.wonFrame < 0; ++frame) {
            script(game.runtime, frame);
            game.runtime.tick();
            const game::ObjManager& world = *level.objm;
            if (run.bossFrame < 0 && world.cntBoss && GetParam().isItsBoss(*world.cntBoss)) run.bossFrame = frame;
            if (DataManager::gameWin) run.wonFrame = frame;
            if (frame % kSampleEvery == 0 && !world._ps.empty()) {
                run.path.push_back(world._ps.front()->x);
                run.path.push_back(world._ps.front()->y);
            }
        }
        game.frames(kFramesAfterWin);
        run.passNum = DataManager::passNum;
        return run;
    }
};

TEST_P(BossLevelRunTest, TheSoldierReachesTheBossBeatsItAndWinsTheSameWayEachTime) {
    const Playthrough first = play();
    ASSERT_GE(first.bossFrame, 0) << "the boss never came";
    ASSERT_GT(first.wonFrame, first.bossFrame) << "the boss was never beaten";
    EXPECT_EQ(first.passNum, GetParam().level);
    EXPECT_EQ(play(), first);
}

INSTANTIATE_TEST_SUITE_P(
    BossLevels, BossLevelRunTest,
    ::testing::Values(LevelCase{4, [](const game::Enimy& b) { return dynamic_cast<const game::Boss3*>(&b); }}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
