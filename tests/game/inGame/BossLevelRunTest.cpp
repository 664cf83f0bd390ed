#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "fixtures/ShippedGame.h"
#include "fixtures/autoplay/FairKit.h"
#include "fixtures/autoplay/PilotedGame.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"

// How the bosses of levels 4, 5 and 9 end, seen in seeded fair runs: the
// autopilot at the keys with a fair kit, the world only looked at.
namespace {

using autoplay::fairKit;
using autoplay::Outcome;
using autoplay::PilotedGame;
using fixtures::ShippedGame;
using game::DataManager;
using game::SceneName;

constexpr std::uint64_t kSeed = 21;
constexpr std::uint64_t kTickLimit = 30000;
// Past the fourth boss's exit it has flown off.
constexpr double kFourthBossExitX = 5257;
// The fifth boss's explosion finale, from its death clip's end to the win.
constexpr std::uint64_t kFinaleTicks = 300;

// The boss of kind Boss in the running level's world; none once it has gone.
template <class Boss>
std::shared_ptr<Boss> boss() {
    if (!game::GameManager::level || !game::GameManager::level->objm) return nullptr;
    for (const auto& enemy : game::GameManager::level->objm->_enms)
        if (auto found = std::dynamic_pointer_cast<Boss>(enemy)) return found;
    return nullptr;
}

class BossLevelRunTest : public ::testing::Test {
protected:
    void start(int level) {
        ASSERT_TRUE(run.game.reachTitle()) << "the title never opened";
        run.game.startLevel(level, [level] { fairKit(level); });
    }

    int savedPassNum() const { return PilotedGame::saved(run.game.saves.saves(), "passNum").toInt(); }

    PilotedGame run{kSeed};
};

// When the third boss came and when level 4 was won; 0 for never.
struct LevelFourRun {
    std::uint64_t bossTick = 0;
    std::uint64_t wonTick = 0;

    bool operator==(const LevelFourRun&) const = default;
};

LevelFourRun playLevelFour() {
    PilotedGame run(kSeed);
    LevelFourRun seen;
    if (!run.game.reachTitle()) return seen;
    run.game.startLevel(4, [] { fairKit(4); });
    run.play(kTickLimit, [&] {
        if (!seen.bossTick && boss<game::Boss3>()) seen.bossTick = run.game.runtime.tickCount();
        if (!seen.wonTick && DataManager::gameWin) seen.wonTick = run.game.runtime.tickCount();
    });
    return seen;
}

// The third boss flies in once the screen locks, and the level is won only
// after it is beaten, the same way from the same seed.
TEST(BossLevelFourRunTest, TheLevelIsWonAfterTheThirdBossIsBeatenTheSameWayEachTime) {
    const LevelFourRun first = playLevelFour();
    ASSERT_GT(first.bossTick, 0U) << "the boss never came";
    ASSERT_GT(first.wonTick, first.bossTick) << "the boss was never beaten";
    EXPECT_EQ(playLevelFour(), first);
}

TEST_F(BossLevelRunTest, LevelFiveIsWonWhenTheBeatenFourthBossHasFlownOffPastItsExit) {
    start(5);
    std::shared_ptr<game::Boss4> fourth;
    double xWhenWon = 0;
    const Outcome outcome = run.play(kTickLimit, [&] {
        if (!fourth) fourth = boss<game::Boss4>();
        if (fourth && DataManager::gameWin && xWhenWon == 0) xWhenWon = fourth->x;
    });
    ASSERT_NE(fourth, nullptr) << "the soldier never reached the boss";
    ASSERT_TRUE(outcome.won) << "the soldier got to x " << outcome.furthestX;
    EXPECT_TRUE(fourth->die);
    EXPECT_GT(xWhenWon, kFourthBossExitX);
    EXPECT_EQ(boss<game::Boss4>(), nullptr);
    EXPECT_EQ(savedPassNum(), 5);
}

TEST_F(BossLevelRunTest, LevelNineEndsOnTheFinalScreenThreeHundredTicksAfterTheBossesDeathClip) {
    start(9);
    std::shared_ptr<game::Boss5> fifth;
    std::uint64_t finaleFrom = 0, wonAt = 0;
    const Outcome outcome = run.play(kTickLimit, [&] {
        if (!fifth) fifth = boss<game::Boss5>();
        const std::uint64_t tick = run.game.runtime.tickCount();
        if (!finaleFrom && fifth && fifth->die && fifth->step == 1) finaleFrom = tick;
        if (!wonAt && DataManager::gameWin) wonAt = tick;
    });
    ASSERT_TRUE(outcome.won) << "the soldier got to x " << outcome.furthestX;
    ASSERT_TRUE(ShippedGame::isOpen(SceneName::finalPad));
    ASSERT_GT(finaleFrom, 0U);
    EXPECT_EQ(wonAt - finaleFrom, kFinaleTicks);
    EXPECT_EQ(game::GameManager::level, nullptr);
    EXPECT_EQ(savedPassNum(), 9);
    run.game.frames(60);
    EXPECT_TRUE(ShippedGame::isOpen(SceneName::finalPad));
}

}  // namespace
