#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "fixtures/ShippedGame.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"
#include "runtime/core/Random.h"
#include "runtime/platform/Input.h"

// Levels 5 and 9 played to their end over the shipped game, seeded, the
// soldier driven only by timed keys: he fights his way to the fourth boss and
// beats it, and he beats the fifth, which ends the game on the final screen.
// He keeps his health with the developer key Shift+O every 30 frames.
namespace {

using game::DataManager;
using game::SceneName;
using rt::Input;

constexpr std::uint32_t kLeft = 65;   // A
constexpr std::uint32_t kRight = 68;  // D
constexpr std::uint32_t kUp = 87;     // W
constexpr std::uint32_t kJump = 75;   // K
constexpr std::uint32_t kFire = 74;   // J
constexpr std::uint32_t kCheat = 79;  // O, with Shift
constexpr int kCheatEvery = 30;
constexpr std::uint64_t kSeed = 5;

// The keys held, changed through the runtime's input as a player's would be.
class Keys {
public:
    explicit Keys(rt::Runtime& runtime) : runtime_(runtime) {}

    void hold(std::uint32_t key, bool down) {
        if (held_[key] == down) return;
        held_[key] = down;
        runtime_.inject(Input::key(down ? Input::Kind::KeyDown : Input::Kind::KeyUp, key));
    }
    void cheat() {
        runtime_.inject(Input::key(Input::Kind::KeyDown, kCheat, 0, true));
        runtime_.inject(Input::key(Input::Kind::KeyUp, kCheat, 0, true));
    }

private:
    rt::Runtime& runtime_;
    std::array<bool, 256> held_{};
};

class LateBossLevelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.reachTitle()) << "the title never opened";
        rt::Random::instance().seed(kSeed);
    }

    // The boss of kind Boss in the running level's world; none once it has gone.
    template <class Boss>
    std::shared_ptr<Boss> boss() const {
        if (!game::GameManager::level || !game::GameManager::level->objm) return nullptr;
        for (const auto& enemy : game::GameManager::level->objm->_enms) {
            if (auto found = std::dynamic_pointer_cast<Boss>(enemy)) return found;
        }
        return nullptr;
    }

    // The progress as saved, read back.
    static int savedPassNum() {
        DataManager::passNum = 0;
        DataManager::readCurrentData();
        return DataManager::passNum;
    }

    fixtures::ShippedGame game;
    Keys keys{game.runtime};
};

// Level 5: right across the level, firing and hopping, then, under the locked
// screen, sweeps right and left aiming up and ahead, turning to shoot level
// now and then at whoever follows.
void playLevel5(Keys& keys, int frame) {
    constexpr int kFightFrom = 4000;
    constexpr int kSweep = 480;
    if (frame % kCheatEvery == 0) keys.cheat();
    if (frame < kFightFrom) {
        keys.hold(kRight, true);
        keys.hold(kFire, frame / 8 % 2 == 0);
        keys.hold(kJump, frame % 60 < 20);
        return;
    }
    const int sweep = frame % kSweep;
    const bool right = sweep < kSweep / 2;
    keys.hold(kJump, false);
    keys.hold(kRight, right);
    keys.hold(kLeft, !right);
    keys.hold(kUp, sweep % (kSweep / 2) < 180);
    keys.hold(kFire, frame / 8 % 2 == 0);
}

// Level 9: stands his ground firing right at the boss, turning left for a
// while every 300 frames at the summoned troops behind him.
void playLevel9(Keys& keys, int frame) {
    constexpr int kTurn = 300;
    if (frame % kCheatEvery == 0) keys.cheat();
    keys.hold(kRight, frame % kTurn < 4);
    keys.hold(kLeft, frame % kTurn >= 240 && frame % kTurn < 244);
    keys.hold(kFire, true);
}

TEST_F(LateBossLevelRunTest, LevelFiveIsWonWhenTheBeatenFourthBossHasFlownOffPastItsExit) {
    game.startLevel(5);
    std::shared_ptr<game::Boss4> fourth;
    double xWhenWon = 0;
    int frame = 0;
    for (; frame < 80000 && !fixtures::ShippedGame::isOpen(SceneName::winPad); ++frame) {
        ASSERT_FALSE(DataManager::gameLose) << "the soldier fell at frame " << frame;
        if (!fourth) fourth = boss<game::Boss4>();
        if (fourth && DataManager::gameWin && xWhenWon == 0) xWhenWon = fourth->x;
        playLevel5(keys, frame);
        game.frames(1);
    }
    ASSERT_NE(fourth, nullptr) << "the soldier never reached the boss";
    ASSERT_TRUE(fixtures::ShippedGame::isOpen(SceneName::winPad)) << "not won after " << frame << " frames";
    EXPECT_TRUE(fourth->die);
    EXPECT_GT(xWhenWon, 5257);
    EXPECT_EQ(boss<game::Boss4>(), nullptr);
    EXPECT_EQ(savedPassNum(), 5);
}

TEST_F(LateBossLevelRunTest, LevelNineEndsOnTheFinalScreenThreeHundredFramesAfterTheBossesDeathClip) {
    game.startLevel(9);
    game.frames(1);
    const std::shared_ptr<game::Boss5> fifth = boss<game::Boss5>();
    ASSERT_NE(fifth, nullptr) << "no boss on the first frame";
    int finaleFrom = -1;
    int wonAt = -1;
    int frame = 0;
    for (; frame < 30000 && !fixtures::ShippedGame::isOpen(SceneName::finalPad); ++frame) {
        ASSERT_FALSE(DataManager::gameLose) << "the soldier fell at frame " << frame;
        playLevel9(keys, frame);
        game.frames(1);
        if (finaleFrom < 0 && fifth->die && fifth->step == 1) finaleFrom = frame;
        if (wonAt < 0 && DataManager::gameWin) wonAt = frame;
    }
    ASSERT_TRUE(fixtures::ShippedGame::isOpen(SceneName::finalPad)) << "not over after " << frame << " frames";
    ASSERT_GE(finaleFrom, 0);
    EXPECT_EQ(wonAt - finaleFrom, 300);
    EXPECT_EQ(game::GameManager::level, nullptr);
    EXPECT_EQ(savedPassNum(), 9);
    game.frames(60);
    EXPECT_TRUE(fixtures::ShippedGame::isOpen(SceneName::finalPad));
}

}  // namespace
