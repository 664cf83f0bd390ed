/*
 * Checks Boss3, a flier, in a level-4 arena whose screen and level rectangles coincide, so its
 * rush stays inside the fixed box x 3500–4300, y 700–1180. Tests start the rush, the homing flight
 * (tracePlayer) and the attack directly. They then step aiAction, render, loopAction or run to
 * check velocities, bounces, skin rotation and facing, hits on the soldier, the one boss bullet,
 * and the flight off to win. kRecordSpeed mirrors the record's spd, so drift, homing pull and the
 * restored speed can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/bosses/BossWorld.h"

namespace {

using game::Boss3;
using game::DataManager;

const char* const kBossRecord =
    "<data><id>3</id><hp>100</hp><at>15</at><df>0</df><coin>2000</coin><spd>0.15</spd><hurtMc>4</hurtMc>"
    "<jpow>0</jpow></data>";
// Must stay equal to the record's spd of 0.15.
constexpr double kRecordSpeed = 0.15;

// Action indices of Boss3's list.
constexpr std::int32_t kWait = 0;
constexpr std::int32_t kDefend = 1;
constexpr std::int32_t kTrace = 2;
constexpr std::int32_t kRush = 3;
constexpr std::int32_t kAttack = 4;

// The boss arena of level 4: the screen locked at x 3500 to 4300, y 700 to 1180.
class Boss3Test : public bosstest::BossTest {
protected:
    Boss3Test() {
        objm.screenRect = rt::Rectangle(3500, 700, 800, 480);
        objm.lvRect = objm.screenRect;
        soldier->x = 3600;
        soldier->y = 1100;
    }

    // A flier at (x, y), fighting (or entering) with its first wait running.
    std::shared_ptr<Boss3> boss(double x, double y, std::int32_t step = 1) {
        // Unlike the ground bosses, jumping is not reset here.
        auto made = make<Boss3>(kBossRecord, x, y, 25, 25, 139, false);
        made->step = step;
        return made;
    }
};

TEST_F(Boss3Test, MadeAtTheLevelPointItStepsInOnceThenDriftsLeftThroughItsFirstWait) {
    // Made in its entrance step. The first frame completes the entrance, and the 60-frame wait
    // then drifts it 60 × 0.15 = 9 px left to 3770 at a constant y.
    auto b = boss(3779, 939, 0);
    run(1);
    EXPECT_EQ(b->step, 1);
    EXPECT_EQ(b->vx, -kRecordSpeed);
    EXPECT_EQ(b->skin->scaleX(), -1);
    for (int k = 2; k <= 60; ++k) {
        run(1);
        ASSERT_EQ(b->cntAct, kWait) << k;
        ASSERT_EQ(b->vx, -kRecordSpeed) << k;
    }
    EXPECT_NEAR(b->x, 3779 - 60 * kRecordSpeed, 1e-9);
    EXPECT_EQ(b->y, 939);
    run(1);
    EXPECT_NE(b->cntAct, kWait);
}

TEST_F(Boss3Test, TheRushSetsOffDiagonallyAtEightAndBouncesOffTheLockedScreensEdges) {
    std::set<std::pair<double, double>> headings;
    // Sixteen rushes must show all four diagonals at ±8, each with one laugh.
    for (int k = 0; k < 16; ++k) {
        auto b = boss(3900, 900);
        const std::size_t laughs = played("BossLaughSnd");
        b->cntAct = kRush;
        b->rush();
        EXPECT_EQ(played("BossLaughSnd"), laughs + 1);
        EXPECT_EQ(std::fabs(b->vx), 8);
        EXPECT_EQ(std::fabs(b->vy), 8);
        headings.insert({b->vx, b->vy});
    }
    EXPECT_EQ(headings.size(), 4u);

    struct Case {
        double x, y, vx, vy;
        double wantX, wantY, wantVx, wantVy;
    };
    // Edges lie 25 px inside the screen. x 3520 is within 25 of 3500, so it is clamped to 3525 and
    // vx flips to +8. The inside case shows aiAction moves nothing unless it bounces.
    const Case cases[] = {
        {3520, 900, -8, 8, 3525, 900, 8, 8},           // left edge
        {4290, 900, 8, 8, 4275, 900, -8, 8},           // right edge
        {3900, 710, 8, -8, 3900, 725, 8, 8},           // top edge
        {3900, 1170, 8, 8, 3900, 1155, 8, -8},         // bottom edge
        {3510, 1175, -8, 8, 3525, 1155, 8, -8},        // a corner turns both
        {3900, 900, -8, -8, 3900, 900, -8, -8},        // inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        auto b = boss(3900, 900);
        // Only rush is called, without setting cntAct, since just the bounce step is checked.
        b->rush();
        b->x = c.x;
        b->y = c.y;
        b->vx = c.vx;
        b->vy = c.vy;
        b->aiAction();
        EXPECT_EQ(b->x, c.wantX);
        EXPECT_EQ(b->y, c.wantY);
        EXPECT_EQ(b->vx, c.wantVx);
        EXPECT_EQ(b->vy, c.wantVy);
    }
}

// Checks that the rush and homing flight end on their timers, unturned and at the record's speed.
TEST_F(Boss3Test, TheRushAndTheHomingFlightEndOnTheirTimersUnturnedAndWithTheRecordsSpeed) {
    struct Case {
        std::int32_t action;
        int frames;
        bool Boss3::*flag;
    };
    // Rush runs 240 frames and the homing flight 300.
    for (const Case& c : {Case{kRush, 240, &Boss3::rushing}, Case{kTrace, 300, &Boss3::tracing}}) {
        SCOPED_TRACE(c.action);
        auto b = boss(3900, 900);
        b->cntAct = c.action;
        b->actionFunc[static_cast<std::size_t>(c.action)]();
        for (int k = 1; k < c.frames; ++k) b->aiAction();
        // Rendered before the final frame, so the rotation is still nonzero. The ending aiAction
        // then resets it to 0 and restores spd.
        b->render();
        EXPECT_TRUE((*b).*c.flag);
        EXPECT_NE(b->skin->rotation(), 0);
        b->aiAction();
        EXPECT_FALSE((*b).*c.flag);
        EXPECT_NE(b->cntAct, c.action);
        EXPECT_EQ(b->skin->rotation(), 0);
        EXPECT_EQ(b->spd, kRecordSpeed);
    }
}

// Checks what each action drawn after a rush does with the rush's velocity.
TEST_F(Boss3Test, AFlightDrawnAfterARushKeepsItsVelocityWhileTheOtherActionsStopIt) {
    std::set<std::int32_t> drawn;
    // A rush never follows a rush, so the other four actions must all be drawn within 60 tries.
    for (int k = 0; k < 60 && drawn.size() < 4; ++k) {
        auto b = boss(3900, 900);
        b->cntAct = kRush;
        b->rush();
        b->vx = 8;
        b->vy = -8;
        for (int f = 0; f < 240; ++f) b->aiAction();
        ASSERT_NE(b->cntAct, kRush);
        drawn.insert(b->cntAct);
        if (b->cntAct != kTrace) {
            EXPECT_EQ(b->vx, 0) << b->cntAct;
            EXPECT_EQ(b->vy, 0) << b->cntAct;
            continue;
        }
        // The homing flight keeps the rush velocity. Each later aiAction adds the pull
        // cos/sin(rad) × 0.15, then damps by 0.98.
        EXPECT_EQ(b->vx, 8);
        EXPECT_EQ(b->vy, -8);
        b->aiAction();
        EXPECT_DOUBLE_EQ(b->vx, (8 + std::cos(b->rad) * kRecordSpeed) * 0.98);
        EXPECT_DOUBLE_EQ(b->vy, (-8 + std::sin(b->rad) * kRecordSpeed) * 0.98);
    }
    EXPECT_EQ(drawn, (std::set<std::int32_t>{kWait, kDefend, kTrace, kAttack}));
}

// Checks the homing flight's contact box and the speed it settles at.
TEST_F(Boss3Test, TheHomingFlightHurtsWithTheBoxAheadOfItAndSettlesAtFortyNineTimesItsPull) {
    struct Case {
        double soldierX;
        bool touched;
    };
    // At rest it heads for the soldier: the box lies 77 px toward him.
    for (const Case& c : {Case{3977, true}, Case{3900, false}}) {
        SCOPED_TRACE(c.soldierX);
        soldier->x = c.soldierX;
        soldier->y = 900;
        soldier->hits.clear();
        auto b = boss(3900, 900);
        b->tracePlayer();
        b->aiAction();
        ASSERT_EQ(soldier->hits.size(), c.touched ? 1u : 0u);
        if (!c.touched) continue;
        EXPECT_EQ(soldier->hits[0].damage, b->at);
        EXPECT_EQ(soldier->hits[0].type, 3);
        EXPECT_EQ(soldier->hits[0].direction, 1);
    }

    // With a far soldier the pull p is steady. v = (v + p) × 0.98 settles where v = 0.98p / 0.02 =
    // 49p, about 7.35.
    soldier->x = 9000;
    auto b = boss(3900, 900);
    b->tracePlayer();
    for (int k = 1; k < 300; ++k) b->aiAction();
    EXPECT_NEAR(b->vx, 49 * kRecordSpeed, 0.02);
}

// Checks that the attack stops the boss and fires once on frame 73, along that frame's aim.
TEST_F(Boss3Test, TheAttackStopsItAndFiresOnceOnFrame73AlongThatFramesAim) {
    auto b = boss(3900, 900);
    b->vx = 3;
    b->vy = 3;
    b->cntAct = kAttack;
    b->attack();
    EXPECT_TRUE(b->attacking);
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->vy, 0);
    const std::size_t yells = played("BossYellSnd");
    int passes = 0;
    int firedOnPass = 0;
    for (int k = 0; k < 200 && b->attacking; ++k) {
        // Raising the soldier 5 px each frame changes the aim, so the shot must use the aim of its
        // own frame.
        soldier->y -= 5;
        b->loopAction();
        const double aim = b->rad;
        // Renders only on every second frame, as frameCount alternates. The 31 renders contain the
        // shot on the 13th.
        if (++frameCount % 2 != 0) continue;
        const std::size_t before = objm.bossBlts.size();
        b->render();
        ++passes;
        if (objm.bossBlts.size() == before) continue;
        firedOnPass = passes;
        EXPECT_EQ(frameOf(*b), 73u);
        EXPECT_EQ(objm.bossBlts.back().angle, aim);
    }
    EXPECT_FALSE(b->attacking);
    EXPECT_NE(b->cntAct, kAttack);
    EXPECT_EQ(passes, 31);
    EXPECT_EQ(firedOnPass, 13);
    ASSERT_EQ(objm.bossBlts.size(), 1u);
    const auto& shot = objm.bossBlts[0];
    // The bullet leaves 83 px left of and 6 px below the boss.
    EXPECT_EQ(shot.x, 3900 - 83);
    EXPECT_EQ(shot.y, 906);
    EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + b->at);
    EXPECT_EQ(played("BossYellSnd"), yells + 1);
}

// Checks that the boss faces and turns along its flight.
TEST_F(Boss3Test, ItFacesAndTurnsAlongItsFlight) {
    struct Case {
        bool rushing;
        double vx, vy;
        double scaleX, rotation;
    };
    // Rotation is scaleX × atan2(vy, |vx|) in degrees: (3, -4) gives -53.13, and facing left flips
    // it to 53.13.
    for (const Case& c : {Case{true, -8, 8, -1, -45}, Case{true, 8, 8, 1, 45}, Case{false, 3, -4, 1, -53.130102},
                          Case{false, -3, -4, -1, 53.130102}}) {
        SCOPED_TRACE(testing::Message() << c.vx << ", " << c.vy);
        auto b = boss(3900, 900);
        if (c.rushing) {
            b->rush();
        } else {
            b->tracePlayer();
        }
        b->vx = c.vx;
        b->vy = c.vy;
        b->render();
        EXPECT_EQ(b->skin->scaleX(), c.scaleX);
        EXPECT_NEAR(b->skin->rotation(), c.rotation, 1e-4);
        // The rush shows clip frame 53 and the homing flight frame 52.
        EXPECT_EQ(frameOf(*b), c.rushing ? 53u : 52u);
    }
}

// Checks that hits during defence, death or the flight off change nothing.
TEST_F(Boss3Test, HitsWhileItDefendsDiesOrFliesOffChangeNothing) {
    auto b = boss(3700, 900);
    checkDefenceIgnoresHits(*b, kDefend, 120);
    EXPECT_EQ(b->skin->scaleX(), -1);

    // Sets every flight flag before the death to show that the death clears them and stops it.
    b->rush();
    b->tracing = true;
    b->attacking = true;
    checkDeathUnderFire(*b, 29, 127);
    EXPECT_FALSE(b->rushing);
    EXPECT_FALSE(b->tracing);
    EXPECT_FALSE(b->attacking);
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->vy, 0);
    // Further hits after the death must keep step 1 and die set.
    for (int k = 0; k < 5; ++k) {
        run(1);
        b->hurt(1000, 8, 1);
    }
    EXPECT_EQ(b->step, 1);
    EXPECT_TRUE(b->die);
}

// Checks the fly off after defeat, the win past the exit, and the removal from the lists.
TEST_F(Boss3Test, BeatenItFliesOffAtTwoPointEightAndWinsOncePastItsExit) {
    auto b = boss(3700, 900);
    // Registered as the current boss so that leaving can be seen clearing cntBoss.
    objm.cntBoss = b;
    checkDeathUnderFire(*b, 29, 127);
    // It leaves on the first frame that starts past the exit.
    for (int k = 0; k < 1000 && !DataManager::gameWin; ++k) {
        const double start = b->x;
        run(1);
        EXPECT_EQ(DataManager::gameWin, start > 3900) << start;
    }
    ASSERT_TRUE(DataManager::gameWin);
    // The flight off runs at 2.8. Once it wins, the boss is gone from the loopers.
    EXPECT_NEAR(b->vx, 2.8, 1e-3);
    EXPECT_FALSE(listed(objm._loopers, b.get()));
    EXPECT_EQ(objm.cntBoss, nullptr);

    DataManager::gameWin = false;
    // A boss beaten at 3901, already past 3900, wins on its first loopAction.
    auto past = boss(3901, 900);
    checkDeathUnderFire(*past, 29, 127);
    past->loopAction();
    EXPECT_TRUE(DataManager::gameWin);
}

}  // namespace
