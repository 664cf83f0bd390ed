/*
 * Tests the three standing enemies, thrower, gunner and mortar trooper, built without terrain or
 * gravity and woken by one update. finishRun counts render passes through one attack run. It
 * lowers the soldier 10 before each pass so that an aimed shot's angle shows which pass fired it,
 * and expectShots checks every recorded shot's start, angle and attack. Other tests check firing
 * frames and cycle lengths, activation by overlap with the screen rectangle, deaths cut short by
 * scrolling off, and how a thrower blocks the soldier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/MortarMan.h"
#include "game/inGame/inGameObjs/enimys/ShootMan.h"
#include "game/inGame/inGameObjs/enimys/Thrower.h"

namespace {

using enemytest::EnemyObjManager;
using game::MortarMan;
using game::ShootMan;
using game::StandingEnimy;
using game::Thrower;

// All three kinds share this record. Its at 5 is added to each shot's attack, and its coin 30 is
// what the killed thrower pays.
const char* const kRecord =
    "<data><id>7</id><hp>80</hp><at>5</at><df>0</df><coin>30</coin><spd>0</spd><hurtMc>105</hurtMc>"
    "<jpow>0</jpow></data>";

// These are the movie lengths, and the death test expects each to finish on its last frame.
constexpr int kThrowerFrames = 45;
constexpr int kShootManFrames = 41;
constexpr int kMortarManFrames = 48;

// The soldier stands at (400, 300); the screen is (0, 0, 800, 480).
class StandingTroopTest : public enemytest::EnemyTest {
protected:
    // Made as the factory does (no terrain, no gravity) and woken by its first update.
    template <class Kind>
    std::shared_ptr<Kind> standing(double x, int frames, double hw = 12, double hh = 28) {
        auto enemy = make<Kind>(kRecord, x, 300, hw, hh, frames, false);
        enemy->loopAction();
        return enemy;
    }

    // Render passes until the run ends; the frames it fired on.
    template <class Shots>
    std::vector<std::uint32_t> finishRun(StandingEnimy& enemy, const Shots& shots, int& passes) {
        std::vector<std::uint32_t> firedOn;
        passes = 0;
        while (enemy.attacking && passes < 1000) {
            const std::size_t before = shots.size();
            // The soldier is lowered before the render, so a shot fired by this pass is aimed at
            // the new height.
            soldier->y += 10;
            enemy.render();
            ++passes;
            if (shots.size() > before) firedOn.push_back(frameOf(enemy));
        }
        return firedOn;
    }

    // At x 2000 the screen overlaps no box placed here, so the next update deactivates the enemy.
    void offScreen() { objm.screenRect = rt::Rectangle(2000, 0, 800, 480); }
    void onScreen() { objm.screenRect = rt::Rectangle(0, 0, 800, 480); }
};

// Each shot: where it left, its angle and its attack raised by the firer's.
template <class Shot>
void expectShots(const std::vector<Shot>& shots, double x, double y, const std::function<double(std::size_t)>& angle,
                 double firerAttack) {
    // Every shot in the list must leave from one point and carry kShotAttack plus the firer's at.
    for (std::size_t k = 0; k < shots.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shots[k].x, x);
        EXPECT_EQ(shots[k].y, y);
        EXPECT_DOUBLE_EQ(shots[k].angle, angle(k));
        EXPECT_EQ(shots[k].made->at, EnemyObjManager::kShotAttack + firerAttack);
    }
}

TEST_F(StandingTroopTest, AThrowerFacingLeftLobsOneGrenadeEvery74PassesSilently) {
    auto thrower = standing<Thrower>(650, kThrowerFrames);
    ASSERT_TRUE(thrower->attacking);
    EXPECT_TRUE(thrower->jumping);
    EXPECT_EQ(thrower->skin->scaleX(), -1);
    const std::size_t sounds = rt::Mixer::shared()->playLog().size();

    int passes = 0;
    // The grenade leaves on frame 21, and the run takes 74 passes and returns to frame 1. Its
    // fixed angle ignores the sinking soldier, and no sound plays.
    EXPECT_EQ(finishRun(*thrower, objm.grenades, passes), std::vector<std::uint32_t>{21});
    EXPECT_EQ(passes, 74);
    EXPECT_EQ(frameOf(*thrower), 1u);
    expectShots(objm.grenades, 633, 272, [](std::size_t) { return -2.3561955; }, thrower->at);
    EXPECT_EQ(rt::Mixer::shared()->playLog().size(), sounds);

    // The next update starts another run.
    thrower->loopAction();
    EXPECT_TRUE(thrower->attacking);
}

TEST_F(StandingTroopTest, AGunnerFiresABurstOfThreeAimedBulletsEvery43Passes) {
    auto gunner = standing<ShootMan>(650, kShootManFrames, 24, 28);
    int passes = 0;
    const double firstY = soldier->y;
    // Three bullets leave on frames 3, 8 and 12, and a run takes 43 passes before it is back on
    // frame 1.
    EXPECT_EQ(finishRun(*gunner, objm.smallBlts, passes), (std::vector<std::uint32_t>{3, 8, 12}));
    EXPECT_EQ(passes, 43);
    EXPECT_EQ(frameOf(*gunner), 1u);
    // The soldier sank 10 pixels before every pass; the shots left on passes 2, 7 and 11.
    const double aimedAtY[] = {firstY + 20, firstY + 70, firstY + 110};
    // The angles are measured from the gunner's centre (650, 300), hence the -250, while the
    // bullets start at (593, 297).
    expectShots(
        objm.smallBlts, 593, 297, [&](std::size_t k) { return std::atan2(aimedAtY[k] - 300, -250); }, gunner->at);
}

TEST_F(StandingTroopTest, AMortarTrooperFacingRightFiresAShellWithItsSoundEvery57Passes) {
    auto mortar = standing<MortarMan>(150, kMortarManFrames, 12, 24);
    EXPECT_EQ(mortar->skin->scaleX(), 1);
    const std::size_t shots = played("ShootSnd1");
    int passes = 0;
    // Facing right at 150, it fires the shell on frame 18 from (186, 293) at a fixed up-right
    // angle. ShootSnd1 plays once, and a run takes 57 passes.
    EXPECT_EQ(finishRun(*mortar, objm.shells, passes), std::vector<std::uint32_t>{18});
    EXPECT_EQ(passes, 57);
    expectShots(objm.shells, 186, 293, [](std::size_t) { return -0.7853985; }, mortar->at);
    EXPECT_EQ(played("ShootSnd1"), shots + 1);
}

TEST_F(StandingTroopTest, OffScreenAGunnerIsFrozenOnFrameOneAndBackOnScreenStartsAFreshRun) {
    auto gunner = standing<ShootMan>(650, kShootManFrames, 24, 28);
    // Seven renders reach frame 8, just past the burst's second shot.
    for (int pass = 0; pass < 7; ++pass) gunner->render();
    ASSERT_EQ(frameOf(*gunner), 8u);

    offScreen();
    // Off screen, one update deactivates it. A render then rests on frame 1 while attacking stays
    // set.
    gunner->loopAction();
    EXPECT_FALSE(gunner->activated);
    gunner->render();
    EXPECT_EQ(frameOf(*gunner), 1u);
    EXPECT_TRUE(gunner->attacking);

    onScreen();
    gunner->loopAction();
    ASSERT_TRUE(gunner->activated);
    const std::size_t before = objm.smallBlts.size();
    // Back on screen, the run restarts from frame 1: this render shows frame 2, and the next
    // reaches frame 3 and fires.
    gunner->render();
    EXPECT_EQ(frameOf(*gunner), 2u);
    gunner->render();
    EXPECT_EQ(objm.smallBlts.size(), before + 1);
}

TEST_F(StandingTroopTest, OffScreenDuringTheHoldTheRunKeepsItsCount) {
    auto mortar = standing<MortarMan>(650, kMortarManFrames, 12, 24);
    // 32 renders bring the mortar into a hold where behavCtr is counting while its movie rests on
    // frame 28.
    for (int pass = 0; pass < 32; ++pass) mortar->render();
    const std::int32_t held = mortar->behavCtr.ct;
    ASSERT_GT(held, 0);

    offScreen();
    // Ten off-screen frames leave the counter, the frame and attacking unchanged.
    run(10);
    EXPECT_FALSE(mortar->activated);
    EXPECT_EQ(mortar->behavCtr.ct, held);
    EXPECT_EQ(frameOf(*mortar), 28u);
    EXPECT_TRUE(mortar->attacking);
}

TEST_F(StandingTroopTest, ItIsActiveOnlyWhileItsBoxOverlapsTheScreen) {
    auto thrower = standing<Thrower>(650, kThrowerFrames);
    struct Case {
        double x;
        bool active;
    };
    // The box is 24 wide; the screen's edges are at 0 and 800.
    for (const Case c : {Case{-12, false}, Case{-11, true}, Case{811, true}, Case{812, false}}) {
        SCOPED_TRACE(c.x);
        thrower->x = c.x;
        thrower->loopAction();
        EXPECT_EQ(thrower->activated, c.active);
    }
}

// A death cut short by scrolling off: the gunner starts it again from
// frame 15 with another cry, the mortar trooper goes on where it stopped.
TEST_F(StandingTroopTest, AGunnerDyingOffScreenRestartsItsDeathAMortarTrooperResumesIt) {
    struct Case {
        std::shared_ptr<StandingEnimy> enemy;
        std::uint32_t firstOnReturn;
        std::size_t criesOnReturn;
        int passesToEnd;
    };
    const Case cases[] = {
        {standing<ShootMan>(650, kShootManFrames, 24, 28), 15, 1, 26},
        {standing<MortarMan>(600, kMortarManFrames, 12, 24), 35, 0, 13},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<StandingEnimy> enemy = c.enemy;
        SCOPED_TRACE(c.firstOnReturn);
        const std::size_t before = deathCries();
        // A lethal hit and six update-render pairs give one cry. One off-screen pair keeps it
        // listed. Back on screen, the gunner restarts at frame 15 and runs 26 passes to frame 41
        // with a second cry, while the mortar resumes at 35 and runs 13 passes to 48 with none.
        enemy->hurt(1000, 1, 1);
        for (int pass = 0; pass < 6; ++pass) {
            enemy->loopAction();
            enemy->render();
        }
        EXPECT_EQ(deathCries(), before + 1);

        offScreen();
        enemy->loopAction();
        enemy->render();
        EXPECT_TRUE(listed(objm._loopers, enemy.get()));

        onScreen();
        enemy->loopAction();
        enemy->render();
        EXPECT_EQ(frameOf(*enemy), c.firstOnReturn);
        // Render passes on screen until the update that finds the last frame removes it.
        int passes = 0;
        for (enemy->loopAction(); passes < 100 && listed(objm._loopers, enemy.get()); enemy->loopAction()) {
            enemy->render();
            ++passes;
        }
        EXPECT_EQ(passes, c.passesToEnd);
        EXPECT_EQ(deathCries(), before + 1 + c.criesOnReturn);
        EXPECT_EQ(frameOf(*enemy), enemy->skin->getChildAt<game::TextureMovie>(0)->totalFrames());
        // The finished death detaches the skin.
        EXPECT_EQ(enemy->skin->parent(), nullptr);
        EXPECT_TRUE(objm.effects.empty());
    }
}

TEST_F(StandingTroopTest, AThrowerStopsTheSoldierAtItsSideOnTopOrBelowAndNeverMoves) {
    auto thrower = standing<Thrower>(500, kThrowerFrames);
    struct Case {
        double x;
        double y;
        double vx;
        double vy;
        double wantX;
        double wantY;
        double wantVx;
        double wantVy;
    };
    // The thrower stands at (500, 300) with half extents 12 by 28. The left case ends 12 short of
    // its left edge at 488, and the right case 12 past 512. The top case ends 28 above 272 with vy
    // 5 turned to -4, and the below case 28 under 328 with vy zeroed.
    const Case cases[] = {
        {480, 300, 3, 0, 476, 300, 0, 0},     // walking into its left side
        {521, 290, -3, 0, 524, 290, 0, 0},    // walking into its right side
        {502, 250, 1, 5, 502, 244, 1, -4},    // landing on it: on top, bounced
        {498, 350, 1, -6, 498, 356, 1, 0},    // rising into it from below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        soldier->x = c.x;
        soldier->y = c.y;
        soldier->vx = c.vx;
        soldier->vy = c.vy;
        thrower->loopAction();
        EXPECT_EQ(soldier->x, c.wantX);
        EXPECT_EQ(soldier->y, c.wantY);
        EXPECT_EQ(soldier->vx, c.wantVx);
        EXPECT_EQ(soldier->vy, c.wantVy);
        EXPECT_EQ(thrower->x, 500);
        EXPECT_EQ(thrower->y, 300);
    }
}

TEST_F(StandingTroopTest, AKilledThrowerThrowsNoMoreAndDiesAtOnce) {
    auto thrower = standing<Thrower>(650, kThrowerFrames);
    // Nineteen renders reach frame 20, one short of the grenade frame 21.
    for (int pass = 0; pass < 19; ++pass) thrower->render();
    ASSERT_EQ(frameOf(*thrower), 20u);
    thrower->hurt(1000, 1, -1);
    // Once killed, its next render throws nothing.
    thrower->render();
    EXPECT_TRUE(objm.grenades.empty());

    // The update after the kill plays effect 101 with scaleX -1, removes the thrower and pays 30
    // coins.
    thrower->loopAction();
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 101);
    EXPECT_EQ(objm.effects[0].scaleX, -1);
    EXPECT_FALSE(listed(objm._loopers, thrower.get()));
    EXPECT_EQ(objm.coins, 30);
}

}  // namespace
