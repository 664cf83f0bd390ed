/*
 * Exercises the fourth boss in the late-boss world on a locked screen 800 wide that starts at x
 * 4510. The tests cover its fly-in, its runs between random points, its beam and fire-ball clips,
 * its death and walk-off to a win, and the whole path from the manager's factory. Each test builds
 * the boss from an XML record, forces its step and action index, then drives it in one of two
 * ways. The world's run updates every object, while a direct render steps only the boss's clip one
 * pass at a time. playClip counts those passes and notes the pass on which a projectile of a given
 * kind first appears in the update list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CastData.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/LateBossWorld.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"

namespace {

using game::Boss4;
using game::CastData;
using game::DataManager;

// Only the speed varies, so a test can give the boss a record speed of 1 and drive a run's drawn
// speed to zero or below. std::to_string prints six decimals, so 4 becomes 4.000000 inside the
// tag.
std::string bossRecord(double speed) {
    return "<data><id>4</id><hp>100</hp><at>15</at><df>0</df><coin>2500</coin><spd>" + std::to_string(speed) +
           "</spd><hurtMc>4</hurtMc><jpow>0</jpow></data>";
}

// Action indices of Boss4's list.
constexpr std::int32_t kAttack = 1;
constexpr std::int32_t kShoot = 2;
constexpr std::int32_t kRun = 3;

// The locked screen of level 5's boss fight.
class Boss4Test : public bosstest::LateBossTest {
protected:
    Boss4Test() {
        // The level rectangle is the screen itself, so run targets (x 4510 to 5150) and the exit
        // checks are measured against this one screen.
        objm.screenRect = rt::Rectangle(4510, 0, 800, 480);
        objm.lvRect = objm.screenRect;
        soldier->x = 4700;
        soldier->y = 372;
    }

    // A step of 1 puts the boss straight into the fight. A step of 0 leaves it before its
    // entrance, as the fly-in test needs.
    std::shared_ptr<Boss4> boss(double x, double y, std::int32_t step = 1, double speed = 4) {
        auto made = make<Boss4>(bossRecord(speed), x, y, 20, 33, 133, false);
        made->step = step;
        return made;
    }

    // The render passes of a clip until it ends the action, and the pass
    // that made a projectile of kind Shot (0 for none).
    struct ClipRun {
        int passes = 0;
        int firedOn = 0;
    };
    template <class Shot>
    ClipRun playClip(Boss4& b, const bool& running) {
        ClipRun clip;
        // The cap of 60 passes makes a clip that never ends fail instead of hanging. `running`
        // refers to the boss's own attacking or shooting flag, so the loop stops on the pass where
        // render ends the action.
        for (; clip.passes < 60 && running; ++clip.passes) {
            const std::size_t before = madeOf<Shot>().size();
            b.render();
            // firedOn counts from 1: a shot made on the first render gives 1. A later shot
            // overwrites an earlier one.
            if (madeOf<Shot>().size() > before) clip.firedOn = clip.passes + 1;
        }
        return clip;
    }
};

// From step 0 at x 5257, vx gains -0.4 each frame, so after three frames vx is -1.2. The switch to
// step 1 is accepted only on a frame where before + vx lies left of 5134. After the switch,
// velocity and the action timer are zero and spd is the record's 4.
TEST_F(Boss4Test, ItFliesInFasterAndFasterUntilLeftOfItsEntranceThenStopsAtItsRecordSpeed) {
    auto b = boss(5257, 181, 0);
    int frames = 0;
    for (; frames < 200 && b->step == 0; ++frames) {
        const double before = b->x;
        run(1);
        if (b->step == 0) {
            ASSERT_DOUBLE_EQ(b->vx, -0.4 * (frames + 1));
        } else {
            EXPECT_LT(before + b->vx, 5134);
        }
    }
    EXPECT_EQ(b->step, 1);
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->vy, 0);
    EXPECT_EQ(b->spd, 4);
    EXPECT_EQ(b->y, 181);
    EXPECT_EQ(b->aiCtr.ct, 0);
}

// With a record speed of 4, a run's speed is 4 + 6r - 3, which lies in [1, 7). The velocity must
// have exactly that length, and the run must end within one speed step of its target on each axis.
TEST_F(Boss4Test, EveryRunEndsWithinItsSpeedOfAPointOfTheScreenOnBothAxes) {
    auto b = boss(4900, 200);
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(k);
        // As changeAction leaves it, before a run.
        b->attacking = false;
        b->shooting = false;
        b->cntAct = kRun;
        b->run();
        const double speed = b->spd;
        const double targetX = b->aiVal[0];
        const double targetY = b->aiVal[1];
        EXPECT_GE(speed, 1);
        EXPECT_LT(speed, 7);
        EXPECT_GE(targetX, 4510);
        EXPECT_LT(targetX, 4510 + 640);
        EXPECT_GE(targetY, 0);
        EXPECT_LT(targetY, 380);
        EXPECT_NEAR(std::hypot(b->vx, b->vy), speed, 1e-9);
        int frames = 0;
        for (; frames < 2000 && b->cntAct == kRun; ++frames) {
            run(1);
            if (b->cntAct == kRun) {
                // While it runs, the boss faces its motion: scaleX is 1 when vx is positive and -1
                // otherwise.
                ASSERT_EQ(b->skin->scaleX(), b->vx > 0 ? 1 : -1);
            }
        }
        ASSERT_NE(b->cntAct, kRun);
        EXPECT_LT(std::fabs(targetX - b->x), speed);
        EXPECT_LT(std::fabs(targetY - b->y), speed);
    }
}

// A record speed of 1 makes a run's speed 1 + 6r - 3: 0 or less for r up to a third.
TEST_F(Boss4Test, ARunDrawnAtNoSpeedOrBelowEndsAtOnce) {
    int stalled = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        rt::Random::instance().seed(seed);
        // The same seeded draw the boss will make decides the expectation. Reseeding after boss()
        // keeps any draws made while building it from shifting the sequence.
        const bool stalls = 1 + rt::mathRandom() * 6 - 3 <= 0;
        stalled += stalls;
        SCOPED_TRACE(seed);
        auto b = boss(4900, 200, 1, 1);
        rt::Random::instance().seed(seed);
        b->cntAct = kRun;
        b->run();
        EXPECT_EQ(b->cntAct != kRun, stalls);
        if (stalls) {
            run(300);
            // A run that ended at once must not carry the boss away: 300 frames later it is still
            // right of 4000.
            EXPECT_GT(b->x, 4000);
        }
    }
    // The twelve seeds must produce both outcomes, or only one branch would be checked.
    EXPECT_GT(stalled, 0);
    EXPECT_LT(stalled, 12);
}

// The beam is aimed at the soldier's position when the attack starts. Moving him to (4600, 100)
// afterwards must not change its rotation.
TEST_F(Boss4Test, TheBeamFiresOnItsTwentiethPassAtWhereTheSoldierStoodWhenTheAttackBegan) {
    auto b = boss(5000, 200);
    soldier->y = 300;
    const std::size_t sounds = played("ElecSnd");
    b->cntAct = kAttack;
    b->attack();
    // The attack sound plays once, at the start of the attack, not when the beam fires.
    EXPECT_EQ(played("ElecSnd"), sounds + 1);
    b->aiAction();
    // aiAction turns the boss toward the soldier, who is to its left, before the clip plays.
    EXPECT_EQ(b->skin->scaleX(), -1);
    soldier->x = 4600;
    soldier->y = 100;

    const ClipRun clip = playClip<game::ElecLight>(*b, b->attacking);
    EXPECT_EQ(clip.passes, 37);
    EXPECT_EQ(clip.firedOn, 20);
    EXPECT_NE(b->cntAct, kAttack);
    const auto beams = madeOf<game::ElecLight>();
    ASSERT_EQ(beams.size(), 1u);
    // The muzzle is 30 pixels ahead of the boss and 15 below it, at (4970, 215). It aims at (4700,
    // 300): atan2(85, -270), about 162.5 degrees.
    const double angle = std::atan2(300 - 215, 4700 - 4970);
    EXPECT_EQ(beams[0]->x, 4970);
    EXPECT_EQ(beams[0]->y, 215);
    EXPECT_NEAR(beams[0]->bd.rotation(), angle * 57.29578, 1e-9);
    // The damage is the projectile record's attack plus the level bonus plus the boss's own at.
    EXPECT_EQ(beams[0]->at, shotAttack(7) + levelBonus() + b->at);
}

// Facing right, the muzzle is 30 pixels ahead at 5030. The ball leaves on pass 2 of an 18-pass
// clip.
TEST_F(Boss4Test, TheFireBallLeavesOnTheSecondPassOfTheShot) {
    soldier->x = 5200;
    auto b = boss(5000, 200);
    b->skin->setScaleX(1);
    b->cntAct = kShoot;
    b->shoot();
    const ClipRun clip = playClip<game::GhostFire>(*b, b->shooting);
    EXPECT_EQ(clip.passes, 18);
    EXPECT_EQ(clip.firedOn, 2);
    EXPECT_NE(b->cntAct, kShoot);
    const auto fires = madeOf<game::GhostFire>();
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0]->x, 5030);
    EXPECT_EQ(fires[0]->y, 215);
    EXPECT_EQ(fires[0]->at, shotAttack(6) + levelBonus() + b->at);
}

// Both clips end on frame 78, so the second finds itself already at its end.
TEST_F(Boss4Test, AnAttackAndAShotBackToBackEndTheSecondWithoutFiring) {
    for (bool attackFirst : {true, false}) {
        SCOPED_TRACE(attackFirst);
        auto b = boss(5000, 200);
        const auto start = [&](bool attack) {
            b->cntAct = attack ? kAttack : kShoot;
            if (attack) {
                b->attack();
            } else {
                b->shoot();
            }
        };
        start(attackFirst);
        // Both flags are checked, so the first clip plays to its end whichever action it was.
        for (int k = 0; k < 60 && (b->attacking || b->shooting); ++k) b->render();
        ASSERT_EQ(frameOf(*b), 78u);
        const std::size_t made = objm._enmblt.size();
        start(!attackFirst);
        b->render();
        EXPECT_FALSE(b->attacking);
        EXPECT_FALSE(b->shooting);
        EXPECT_EQ(objm._enmblt.size(), made);
        // This removes this round's shots so the next round's count starts from its own state.
        for (const auto& shot : objm._enmblt) objm.distoryObj(*shot);
    }
}

// It is killed mid-run. For 60 frames the repeated hits neither restart the death nor cry again,
// and it holds still until the clip's last frame, 108.
TEST_F(Boss4Test, BeatenItPlaysItsDeathOnceThenDriftsOffPastItsExitToWin) {
    auto b = boss(5100, 200);
    objm.cntBoss = b;
    b->cntAct = kRun;
    b->run();
    const std::size_t cries = played("BossDieSnd1");
    b->hurt(1000, 1, 1);
    EXPECT_TRUE(b->die);
    EXPECT_EQ(played("BossDieSnd1"), cries + 1);
    for (int pass = 0; pass < 30; ++pass) {
        run(2);
        b->hurt(1000, 8, 1);
        ASSERT_EQ(b->step, 0) << pass;
        ASSERT_EQ(b->vx, 0);
        ASSERT_EQ(b->vy, 0);
    }
    EXPECT_EQ(frameOf(*b), 108u);
    EXPECT_EQ(played("BossDieSnd1"), cries + 1);
    run(2);
    EXPECT_EQ(b->step, 1);

    // It pushes 0.7 a frame against its own damping of 0.8.
    run(1);
    // From rest, one frame gives 0.7 pushed and then damped by 0.8, which is 0.56.
    EXPECT_DOUBLE_EQ(b->vx, 0.7 * 0.8);
    for (int k = 0; k < 1000 && !DataManager::gameWin; ++k) {
        const bool past = b->x > 5257;
        run(1);
        // The win must come exactly on the frame that begins past 5257, and on no earlier frame.
        ASSERT_EQ(DataManager::gameWin, past);
    }
    EXPECT_TRUE(DataManager::gameWin);
    EXPECT_GT(b->x, 5257);
    EXPECT_FALSE(listed(objm._loopers, b.get()));
    EXPECT_EQ(objm.cntBoss, nullptr);
    // With df 0 only the first hit counts: 100 - 1000 = -900. Hits during the death leave hp
    // alone.
    EXPECT_EQ(b->hp, 100 - 1000);
}

// createBoss4 must append the boss to _enms and make it the only entry in bosses. Its entrance
// then ends with the speed of entry 3 of the cast boss table.
TEST_F(Boss4Test, FromTheFactoryItEntersBurnsTheSoldierWithItsBeamAndBeatenWinsTheLevel) {
    objm.createBoss4(5257, 181);
    const auto b = std::dynamic_pointer_cast<Boss4>(objm._enms.back());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(objm.bosses, std::vector<std::shared_ptr<game::Enimy>>{b});
    for (int k = 0; k < 200 && b->step == 0; ++k) run(1);
    ASSERT_EQ(b->step, 1);
    EXPECT_EQ(b->spd, CastData::ins().boss.data(3)["spd"].number());

    soldier->y = 300;
    b->cntAct = kAttack;
    b->attack();
    for (int k = 0; k < 80 && soldier->hits.empty(); ++k) run(1);
    ASSERT_FALSE(soldier->hits.empty());
    EXPECT_EQ(soldier->hits[0].type, 7);
    EXPECT_EQ(soldier->hits[0].damage, shotAttack(7) + levelBonus() + b->at);

    b->hurt(1e9, 1, 1);
    for (int k = 0; k < 2000 && !DataManager::gameWin; ++k) run(1);
    EXPECT_TRUE(DataManager::gameWin);
    EXPECT_FALSE(listed(objm._loopers, b.get()));
}

}  // namespace
