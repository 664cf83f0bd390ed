/*
 * Checks the foot soldier kinds, which are the plain footman, the rocket trooper and the heavy
 * soldier, standing on the ground with the soldier at (400, 300). Woken by a first loopAction,
 * each decides to attack or walk by distance. Render passes then play the attack run frame by
 * frame, firing bullets or rockets into the fixture manager at fixed frames. Later tests cover
 * jumps during a run, the heavy soldier's random choice of attack, its refusal to jump, and the
 * deaths and effects chosen by the kind of the last hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/inGame/inGameObjs/enimys/BigFootMan.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/RocketMan.h"

namespace {

using game::BigFootMan;
using game::Footman;
using game::RocketMan;

const char* const kRecord =
    "<data><id>1</id><hp>60</hp><at>5</at><df>0</df><coin>20</coin><spd>0.4</spd><hurtMc>105</hurtMc>"
    "<jpow>7</jpow></data>";

// The soldier stands at (400, 300).
class FootSoldierTest : public enemytest::EnemyTest {
protected:
    // Made on the ground at (x, 300) with the kind's box and frame count, and woken by its first update.
    template <class Kind>
    std::shared_ptr<Kind> onGround(double x) {
        const bool big = std::is_same_v<Kind, BigFootMan>;
        const int frames = big ? 141 : std::is_same_v<Kind, RocketMan> ? 62 : 51;
        auto enemy = make<Kind>(kRecord, x, 300, big ? 22 : 12, big ? 48 : 28, frames);
        // Cleared before the first update so that update sees it on the ground; an enemy left
        // jumping does not attack, as the airborne footman shows.
        enemy->jumping = false;
        enemy->loopAction();
        return enemy;
    }

    // Render passes until its attack run is over; the frames it fired on.
    template <class Kind, class Shots>
    std::vector<std::uint32_t> finishRun(Kind& enemy, const Shots& shots, int* passes = nullptr) {
        std::vector<std::uint32_t> firedOn;
        int n = 0;
        // Capped at 1000 passes so a run that never ends fails the frame checks instead of
        // hanging.
        while (enemy.attacking && n < 1000) {
            const std::size_t before = shots.size();
            enemy.render();
            ++n;
            if (shots.size() > before) firedOn.push_back(frameOf(enemy));
        }
        if (passes) *passes = n;
        return firedOn;
    }
};

// From x 700 the soldier is exactly 300 away, so it attacks facing left with a 45-frame counter.
// At 700.5 it walks instead, to a target between him and its own side.
TEST_F(FootSoldierTest, WithinThreeHundredPixelsItFacesAndAttacksFartherItWalksToItsSideOfHim) {
    auto near = onGround<Footman>(700);
    EXPECT_TRUE(near->attacking);
    EXPECT_EQ(near->behavCtr.tt, 45);
    EXPECT_EQ(near->skin->scaleX(), -1);
    EXPECT_FALSE(near->busy);

    auto far = onGround<Footman>(700.5);
    EXPECT_FALSE(far->attacking);
    EXPECT_TRUE(far->busy);
    EXPECT_GE(far->movedp.x, 400);
    EXPECT_LT(far->movedp.x, 700);
    EXPECT_EQ(far->movedp.y, 300);

    auto inTheAir = make<Footman>(kRecord, 100, 300, 12, 28, 51);
    inTheAir->loopAction();
    EXPECT_TRUE(inTheAir->jumping);
    EXPECT_FALSE(inTheAir->attacking);
}

// The first pass shows frame 36 without firing, and the bullet leaves on frame 37, so the run is
// that pass plus the 60 counted ones. Raising the soldier to y 250 makes the aim atan2(250 - 300,
// 400 - 650) = atan2(-50, -250), fired from 50 pixels ahead at (600, 300).
TEST_F(FootSoldierTest, AFootmansRunFiresOneAimedBulletOnItsSecondPassAndLasts61Passes) {
    auto footman = onGround<Footman>(650);
    soldier->y = 250;
    footman->render();
    EXPECT_EQ(frameOf(*footman), 36u);
    EXPECT_TRUE(objm.smallBlts.empty());

    int passes = 0;
    EXPECT_EQ(finishRun(*footman, objm.smallBlts, &passes), std::vector<std::uint32_t>{37});
    EXPECT_EQ(passes + 1, 61);
    EXPECT_EQ(frameOf(*footman), 36u);
    const auto& shot = objm.smallBlts[0];
    EXPECT_EQ(shot.x, 600);
    EXPECT_EQ(shot.y, 300);
    EXPECT_DOUBLE_EQ(shot.angle, std::atan2(-50, -250));
    EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + footman->at);
}

// Facing left from (650, 300), the rocket leaves on frame 39 at (614, 289) with angle 0 rather
// than an aim at the soldier, and with one FireShellSnd.
TEST_F(FootSoldierTest, ARocketTrooperFacingLeftLaunchesLevelFromBeforeItsShoulder) {
    auto trooper = onGround<RocketMan>(650);
    const std::size_t cries = played("FireShellSnd");
    EXPECT_EQ(finishRun(*trooper, objm.rockets), std::vector<std::uint32_t>{39});
    const auto& rocket = objm.rockets[0];
    EXPECT_EQ(rocket.x, 614);
    EXPECT_EQ(rocket.y, 289);
    EXPECT_EQ(rocket.angle, 0);
    EXPECT_EQ(rocket.made->at, enemytest::EnemyObjManager::kShotAttack + trooper->at);
    EXPECT_EQ(played("FireShellSnd"), cries + 1);
}

// Twenty passes pass the first shot, leaving a positive counter. A jumping pass must show frame
// 35, and two grounded passes must restart at 37 and fire again without resetting the counter.
TEST_F(FootSoldierTest, AJumpDuringARunShowsTheJumpFrameThenRestartsTheRunKeepingItsCount) {
    auto footman = onGround<Footman>(650);
    for (int pass = 0; pass < 20; ++pass) footman->render();
    EXPECT_EQ(objm.smallBlts.size(), 1u);
    const std::int32_t held = footman->behavCtr.ct;
    EXPECT_GT(held, 0);

    footman->jumping = true;
    footman->render();
    EXPECT_EQ(frameOf(*footman), 35u);
    footman->jumping = false;
    footman->render();
    footman->render();
    EXPECT_EQ(frameOf(*footman), 37u);
    EXPECT_EQ(objm.smallBlts.size(), 2u);
    EXPECT_EQ(footman->behavCtr.ct, held);
}

TEST_F(FootSoldierTest, TheHeavySoldierDrawsItsAttackAndFiresABurstOfThreeOrOneRocket) {
    // Seeding, drawing and reseeding gives the first number the heavy soldier will draw, so the
    // test can predict atn: 1 when it is above 0.5, else 2.
    rt::Random::instance().seed(5);
    const double draw = rt::mathRandom();
    rt::Random::instance().seed(5);
    auto heavy = onGround<BigFootMan>(650);
    EXPECT_EQ(heavy->behavCtr.tt, 90);
    EXPECT_EQ(heavy->atn, draw > 0.5 ? 1 : 2);

    // Forced to the three-shot attack; the soldier drops 10 pixels each pass so every shot takes a
    // fresh aim and no two in a row share an angle.
    heavy->atn = 1;
    std::vector<double> aims;
    std::vector<std::uint32_t> firedOn;
    while (heavy->attacking) {
        soldier->y += 10;
        const std::size_t before = objm.smallBlts.size();
        heavy->render();
        if (objm.smallBlts.size() > before) firedOn.push_back(frameOf(*heavy));
    }
    EXPECT_EQ(firedOn, (std::vector<std::uint32_t>{73, 81, 88}));
    ASSERT_EQ(objm.smallBlts.size(), 3u);
    for (const auto& shot : objm.smallBlts) {
        EXPECT_EQ(shot.x, 616);
        EXPECT_EQ(shot.y, 309);
        EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + heavy->at);
    }
    EXPECT_NE(objm.smallBlts[0].angle, objm.smallBlts[1].angle);
    EXPECT_NE(objm.smallBlts[1].angle, objm.smallBlts[2].angle);

    // Ending the run and calling attack() starts a new one, and atn is set only after it so that
    // run uses the rocket.
    heavy->attacking = false;
    heavy->attack();
    heavy->atn = 2;
    EXPECT_EQ(finishRun(*heavy, objm.rockets), std::vector<std::uint32_t>{116});
    const auto& rocket = objm.rockets[0];
    EXPECT_EQ(rocket.x, 592);
    EXPECT_EQ(rocket.y, 312);
    // Aimed at the soldier's y as it stands after the burst's moves, from 250 pixels to his left.
    EXPECT_DOUBLE_EQ(rocket.angle, std::atan2(soldier->y - 300, -250));
    EXPECT_EQ(objm.smallBlts.size(), 3u);
}

TEST_F(FootSoldierTest, TheHeavySoldierNeverJumpsNotEvenAtAWall) {
    // A wide floor plus a 10-wide wall whose left side is at x 730; from x 700 the heavy soldier's
    // right side (700 + 22) sits just short of it while heading for x 900.
    objm._land.land1.emplace_back(500, 372, 500, 24);
    objm._land.land1.emplace_back(740, 250, 10, 150);
    auto heavy = onGround<BigFootMan>(50);
    heavy->gotoPoint(900, 300);
    heavy->behavAction();
    heavy->x = 700;
    heavy->behavAction();
    EXPECT_FALSE(heavy->jumping);
    EXPECT_EQ(heavy->vy, 0);
}

TEST_F(FootSoldierTest, TheHeavySoldierBlowsUpShakesTheScreenAndIsGone) {
    auto heavy = onGround<BigFootMan>(650);
    // The lethal hit alone must not remove it: render resets it to frame 1 and it stays a physics
    // body until the next update.
    heavy->hurt(1000, 1, 1);
    heavy->render();
    EXPECT_EQ(frameOf(*heavy), 1u);
    EXPECT_TRUE(listed(objm._rigis, heavy.get()));

    heavy->loopAction();
    ASSERT_EQ(objm.effects.size(), 2u);
    // Effect 7 at y 348, which is 300 plus the heavy soldier's half-height of 48, then effect 8 at
    // its centre, with one shake of 3 and removal from every list and from the display.
    EXPECT_EQ(objm.effects[0].id, 7);
    EXPECT_EQ(objm.effects[0].y, 348);
    EXPECT_EQ(objm.effects[1].id, 8);
    EXPECT_EQ(objm.effects[1].y, 300);
    EXPECT_EQ(objm.smallShakes, std::vector<double>{3});
    EXPECT_FALSE(listed(objm._loopers, heavy.get()));
    EXPECT_FALSE(listed(objm._rigis, heavy.get()));
    EXPECT_TRUE(objm._enms.empty());
    EXPECT_EQ(heavy->skin->parent(), nullptr);
}

TEST_F(FootSoldierTest, AFootSoldierDiesByItsCauseMirroredByTheLastHitWithOneCry) {
    struct Effect {
        int id;
        int times;
    };
    struct Case {
        std::int32_t type;
        std::vector<Effect> effects;
    };
    // Each hit type maps to its own effect list, id and times per effect, type 5 for instance
    // giving effect 102 twice then 104 once.
    const Case cases[] = {{3, {{104, 1}, {103, 1}}}, {5, {{102, 2}, {104, 1}}}, {8, {{107, 1}}}, {1, {{101, 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        objm.effects.clear();
        std::size_t cries = 0;
        // Four cries are summed before and after, since the test only requires that exactly one of
        // them plays.
        for (const char* cry : {"ManDieSnd1", "ManDieSnd2", "ManDieSnd3", "ManDieSnd4"}) cries += played(cry);
        auto footman = onGround<Footman>(300);
        // Hit from direction -1, so every effect must be mirrored with scaleX -1.
        footman->hurt(1000, c.type, -1);
        footman->loopAction();

        ASSERT_EQ(objm.effects.size(), c.effects.size());
        for (std::size_t k = 0; k < c.effects.size(); ++k) {
            EXPECT_EQ(objm.effects[k].id, c.effects[k].id);
            EXPECT_EQ(objm.effects[k].times, c.effects[k].times);
            EXPECT_EQ(objm.effects[k].x, 300);
            EXPECT_EQ(objm.effects[k].y, 300);
            EXPECT_EQ(objm.effects[k].scaleX, -1);
        }
        std::size_t after = 0;
        for (const char* cry : {"ManDieSnd1", "ManDieSnd2", "ManDieSnd3", "ManDieSnd4"}) after += played(cry);
        EXPECT_EQ(after, cries + 1);
        EXPECT_FALSE(listed(objm._loopers, footman.get()));
    }
}

}  // namespace
