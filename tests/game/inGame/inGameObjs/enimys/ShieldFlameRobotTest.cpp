/*
 * Exercises the shield bearer and its separate shield, the flame trooper and the small
 * self-destructing robot in the enemytest world. Each test builds enemies with make<> from an XML
 * stat record and drives them by hand. loopAction is the per-frame update that decides and moves,
 * render advances the skin's movie and fires on set frames, and run(n) steps the whole world.
 * Results are read back from the recording manager objm (shot lists, effects, coins, kills,
 * loopers) and from the soldier's recorded hits. The fixture lays down ground, the helpers place
 * each kind on it, and finishRun times one attack run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/EnmShield.h"
#include "game/inGame/inGameObjs/enimys/FireMan.h"
#include "game/inGame/inGameObjs/enimys/ShieldMan.h"
#include "game/inGame/inGameObjs/enimys/SmallRobot.h"

namespace {

using enemytest::EnemyObjManager;
using game::EnmShield;
using game::FireMan;
using game::ShieldMan;
using game::SmallRobot;

// The tests rely on these values. The bearer has hp 80 and coin 50. The shield has hp 150 and df
// 1, so a 40-point hit leaves 111. The robot has coin 30 and at 40, and the blast test's 50-wide
// reach either side matches its dmgWid 50.
const char* const kBearerRecord =
    "<data><id>5</id><hp>80</hp><at>10</at><df>0</df><coin>50</coin><spd>0.35</spd><hurtMc>105</hurtMc>"
    "<jpow>7</jpow></data>";
const char* const kShieldRecord =
    "<data><id>6</id><hp>150</hp><at>0</at><df>1</df><coin>0</coin><spd>2</spd><hurtMc>4</hurtMc>"
    "<jpow>0</jpow></data>";
const char* const kFireRecord =
    "<data><id>9</id><hp>100</hp><at>5</at><df>0</df><coin>50</coin><spd>0.4</spd><hurtMc>105</hurtMc>"
    "<jpow>0</jpow></data>";
const char* const kRobotRecord =
    "<data><id>11</id><hp>40</hp><at>40</at><df>0</df><coin>30</coin><spd>0.5</spd><hurtMc>4</hurtMc>"
    "<jpow>0</jpow><dmgWid>50</dmgWid></data>";

// These are the movie lengths handed to make<>, and the death and self-destruct tests expect
// frameOf to finish on exactly these numbers.
constexpr int kBearerFrames = 33;
constexpr int kFireFrames = 78;
constexpr int kRobotFrames = 46;
// The ground's top, where a body of half height hh stands at 328 - hh.
constexpr double kGround = 328;

// The soldier stands at (400, 300); the screen is (0, 0, 800, 480) over ground whose top is at 328.
class ShieldFlameRobotTest : public enemytest::EnemyTest {
protected:
    // The arguments are a centre and half extents, as the wall test's stop at 569 (550 + 10 + 9)
    // confirms. This block's top is therefore at kGround, so a body of half height hh spawned at
    // kGround - hh starts resting on it.
    ShieldFlameRobotTest() { objm._land.land1.emplace_back(5000, kGround + 24, 5000, 24); }

    // A bearer on the ground and its shield, made as the factory makes them: the shield first.
    std::shared_ptr<ShieldMan> bearer(double x) {
        // The shield is made first, so objm._enms lists it ahead of the bearer and objm.shield
        // already holds it when the bearer is built. Its (1, 1) position is overwritten by the
        // bearer's first update, which is where the first test reads x = 669.
        objm.shield = make<EnmShield>(kShieldRecord, 1, 1, 7, 20, 1, false);
        auto man = make<ShieldMan>(kBearerRecord, x, 300, 12, 28, kBearerFrames);
        // At y 300 with half height 28, the bearer's bottom is already on the ground at 328, so
        // the jump flag is cleared to start it standing.
        man->jumping = false;
        return man;
    }

    std::shared_ptr<FireMan> fireMan(double x) {
        auto man = make<FireMan>(kFireRecord, x, 300, 12, 28, kFireFrames);
        man->jumping = false;
        // One update wakes it, so callers find it already attacking or already walking toward the
        // soldier.
        man->loopAction();
        return man;
    }

    std::shared_ptr<SmallRobot> robot(double x) {
        // Its bottom sits on kGround. It is left un-updated so each test chooses when the robot
        // first decides.
        return make<SmallRobot>(kRobotRecord, x, kGround - 12, 9, 12, kRobotFrames);
    }

    // Render passes until the run ends; the frames it fired on.
    template <class Shots>
    std::vector<std::uint32_t> finishRun(game::Enimy& enemy, const Shots& shots, int& passes) {
        std::vector<std::uint32_t> firedOn;
        passes = 0;
        // The 1000-pass cap ends the loop if a run never clears attacking. Comparing the shot
        // list's size catches a shot made by that pass's render and records the frame it came on.
        while (enemy.attacking && passes < 1000) {
            const std::size_t before = shots.size();
            enemy.render();
            ++passes;
            if (shots.size() > before) firedOn.push_back(frameOf(enemy));
        }
        return firedOn;
    }
};

TEST_F(ShieldFlameRobotTest, TheShieldHeldBeforeTheBearerTakesFrontShotsUntilItBreaks) {
    auto man = bearer(650);
    const std::shared_ptr<EnmShield> shield = objm.shield;
    // Placed before the bearer turns to the soldier, so it follows a turn one frame late.
    man->loopAction();
    // The first update places the shield 19 ahead on the bearer's old facing (650 + 19). The
    // second turns the bearer, and after the render the shield sits mirrored at 650 - 19 = 631, 2
    // below the bearer's centre.
    EXPECT_EQ(shield->x, 669);
    man->loopAction();
    man->render();
    EXPECT_EQ(shield->x, 631);
    EXPECT_EQ(shield->y, 302);
    EXPECT_EQ(shield->skin->scaleX(), -1);
    // Listed first, and a shot coming from the front reaches its box first.
    ASSERT_EQ(objm._enms.size(), 2u);
    EXPECT_EQ(objm._enms[0], shield);
    // x 635 lies inside the shield's box (631 ± 7) but left of the bearer's, which starts at 650 -
    // 12 = 638.
    EXPECT_TRUE(shield->hitPoint(635, 300));
    EXPECT_FALSE(man->hitPoint(635, 300));

    // While alive the shield keeps vy 0. The killing hit throws it up at vy -5, and none of the
    // damage reaches the bearer.
    shield->hurt(40, 1, 1);
    EXPECT_EQ(shield->hp, 111);
    EXPECT_FALSE(shield->die);
    EXPECT_EQ(shield->vy, 0);
    shield->hurt(1000, 1, 1);
    EXPECT_TRUE(shield->die);
    EXPECT_EQ(shield->vy, -5);
    EXPECT_EQ(man->hp, 80);

    // Broken, it is no longer held.
    shield->x = 700;
    // The shield is moved to 700 and stays there after the update, so a broken shield is no longer
    // placed. The bearer now takes hits itself: 80 - 30 = 50.
    man->loopAction();
    EXPECT_EQ(shield->x, 700);
    man->hurt(30, 1, 1);
    EXPECT_EQ(man->hp, 50);
}

TEST_F(ShieldFlameRobotTest, ADeadShieldFliesOffSpinningAndIsGone60FramesLater) {
    auto man = bearer(650);
    const std::shared_ptr<EnmShield> shield = objm.shield;
    // Two frames turn the bearer to face the soldier on its left, and the shield turns with it.
    run(2);
    ASSERT_EQ(shield->skin->scaleX(), -1);
    shield->hurt(1000, 1, 1);
    const double x = shield->x;
    const double y = shield->y;

    run(2);
    // Moves of 4.8 then 4.6 show vy growing by 0.2 before each move, from -5 to -4.6. Meanwhile vx
    // -2 carries the shield 4 to the left and its skin rotation reaches -30.
    EXPECT_EQ(shield->vx, -2);
    EXPECT_DOUBLE_EQ(shield->vy, -4.6);
    EXPECT_DOUBLE_EQ(shield->x, x - 4);
    EXPECT_DOUBLE_EQ(shield->y, y - 4.8 - 4.6);
    EXPECT_EQ(shield->skin->rotation(), -30);

    // After 2 + 57 frames it is still listed. The next frame, the 60th, drops it from the loopers
    // and from objm._enms, leaving only the bearer.
    run(57);
    EXPECT_TRUE(listed(objm._loopers, shield.get()));
    run(1);
    EXPECT_FALSE(listed(objm._loopers, shield.get()));
    EXPECT_EQ(objm._enms.size(), 1u);

    // The bearer still turns the shield it holds.
    man->skin->setScaleX(1);
    man->render();
    EXPECT_EQ(shield->skin->scaleX(), 1);
}

TEST_F(ShieldFlameRobotTest, TheBearersDeathBreaksALiveShieldOnceAndLeavesABrokenOneAlone) {
    auto man = bearer(650);
    const std::shared_ptr<EnmShield> shield = objm.shield;
    // A killing hit on the bearer, then one update. The bearer breaks the live shield with hit
    // type 0 and the same -5 launch, plays effect 101, leaves the loopers and pays its 50 coins
    // and one kill.
    man->hurt(1000, 1, -1);
    man->loopAction();
    EXPECT_TRUE(shield->die);
    EXPECT_EQ(shield->htgNum, 0);
    EXPECT_EQ(shield->vy, -5);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 101);
    EXPECT_FALSE(listed(objm._loopers, man.get()));
    EXPECT_EQ(objm.coins, 50);
    EXPECT_EQ(objm.kills, 1);

    auto second = bearer(650);
    const std::shared_ptr<EnmShield> broken = objm.shield;
    // This shield is broken first with hit type 5, and vy is set to 1 as a marker. An unchanged
    // htgNum and vy then show the bearer's death does not break it a second time.
    broken->hurt(1000, 5, 1);
    broken->vy = 1;
    second->hurt(1000, 1, 1);
    second->loopAction();
    EXPECT_EQ(broken->htgNum, 5);
    EXPECT_EQ(broken->vy, 1);
}

TEST_F(ShieldFlameRobotTest, ABearerFiresOneBulletOfItsOwnAttackPerRun) {
    auto man = bearer(650);
    man->loopAction();
    ASSERT_TRUE(man->attacking);
    // Raising the soldier to 250 makes the aim visible. The angle is atan2(250 - 300, 400 - 650),
    // taken from the bearer's centre, not from the bullet's start at (614, 302).
    soldier->y = 250;
    int passes = 0;
    // The run fires on frame 24 only, lasts 60 render passes and ends back on frame 19.
    EXPECT_EQ(finishRun(*man, objm.smallBlts, passes), std::vector<std::uint32_t>{24});
    EXPECT_EQ(passes, 60);
    EXPECT_EQ(frameOf(*man), 19u);
    ASSERT_EQ(objm.smallBlts.size(), 1u);
    EXPECT_EQ(objm.smallBlts[0].x, 614);
    EXPECT_EQ(objm.smallBlts[0].y, 302);
    EXPECT_DOUBLE_EQ(objm.smallBlts[0].angle, std::atan2(-50, -250));
    // The bullet carries kShotAttack alone, without the bearer's at 10 added, unlike the flame
    // trooper's flame.
    EXPECT_EQ(objm.smallBlts[0].made->at, EnemyObjManager::kShotAttack);
}

TEST_F(ShieldFlameRobotTest, TheWalkersAttackWithinTheirRangeAndWalkBeyondIt) {
    struct Case {
        double distance;
        bool attacks;
    };
    // The bearer attacks at exactly 300 from the soldier and walks at 300.5. The flame trooper's
    // limit is 200 inclusive, checked from the soldier's left.
    for (const Case c : {Case{300, true}, Case{300.5, false}}) {
        SCOPED_TRACE(c.distance);
        auto man = bearer(400 + c.distance);
        man->loopAction();
        EXPECT_EQ(man->attacking, c.attacks);
        EXPECT_EQ(man->busy, !c.attacks);
    }
    for (const Case c : {Case{200, true}, Case{200.5, false}}) {
        SCOPED_TRACE(c.distance);
        auto man = fireMan(400 - c.distance);
        EXPECT_EQ(man->attacking, c.attacks);
        EXPECT_EQ(man->busy, !c.attacks);
        if (man->busy) {
            // A walking flame trooper's target x does not pass the soldier's 400.
            EXPECT_LE(man->movedp.x, 400);
        }
    }
}

TEST_F(ShieldFlameRobotTest, AFireManThrowsOneArmedFlameForwardPerRunAndNeverJumps) {
    struct Case {
        double x;
        double flameX;
        double angle;
    };
    // Placed right of the soldier, the flame starts 34 ahead at 516 and flies left. Placed left of
    // him, it starts at 284 with angle 0.
    for (const Case c : {Case{550, 516, 3.141594}, Case{250, 284, 0}}) {
        SCOPED_TRACE(c.x);
        objm.flames.clear();
        auto man = fireMan(c.x);
        int passes = 0;
        // Each run throws on frame 38 only and takes 63 passes. The flame's attack is kShotAttack
        // plus the trooper's at 5.
        EXPECT_EQ(finishRun(*man, objm.flames, passes), std::vector<std::uint32_t>{38});
        EXPECT_EQ(passes, 63);
        ASSERT_EQ(objm.flames.size(), 1u);
        EXPECT_EQ(objm.flames[0].x, c.flameX);
        EXPECT_EQ(objm.flames[0].y, 300);
        EXPECT_EQ(objm.flames[0].angle, c.angle);
        EXPECT_EQ(objm.flames[0].made->at, EnemyObjManager::kShotAttack + man->at);

        // jump() leaves it grounded with vy 0.
        man->jump();
        EXPECT_FALSE(man->jumping);
        EXPECT_EQ(man->vy, 0);
    }
}

TEST_F(ShieldFlameRobotTest, FlameLeavesAFireManUntouchedALaserKillPlaysItsDeathABlastRemovesItAtOnce) {
    auto man = fireMan(550);
    // Hit type 3 takes no hp and starts neither saving nor dying.
    man->hurt(500, 3, 1);
    EXPECT_EQ(man->hp, 100);
    EXPECT_FALSE(man->saving);
    EXPECT_FALSE(man->die);

    const std::size_t before = deathCries();
    // A type 5 kill sets shocked. Moving x to 580 afterwards checks that the death animation does
    // not carry the skin along.
    man->hurt(1000, 5, -1);
    ASSERT_TRUE(man->shocked);
    man->x = 580;
    int passes = 0;
    int cryPass = 0;
    // Each pass is an update then a render, until an update removes it. This takes 24 passes, the
    // cry comes on the second, the movie ends on its last frame 78, and no effect plays.
    for (man->loopAction(); passes < 100 && listed(objm._loopers, man.get()); man->loopAction()) {
        man->render();
        ++passes;
        if (cryPass == 0 && deathCries() > before) cryPass = passes;
    }
    EXPECT_EQ(passes, 24);
    EXPECT_EQ(cryPass, 2) << "the cry comes with frame 56";
    EXPECT_EQ(frameOf(*man), 78u);
    EXPECT_EQ(man->skin->x(), 550) << "a dying flame trooper is not moved";
    EXPECT_EQ(deathCries(), before + 1);
    EXPECT_TRUE(objm.effects.empty());

    auto blown = fireMan(250);
    // A type 8 kill ends at the next update instead, with effect 107 at its x and scaleX -1 and no
    // death animation.
    blown->hurt(1000, 8, -1);
    blown->loopAction();
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 107);
    EXPECT_EQ(objm.effects[0].x, 250);
    EXPECT_EQ(objm.effects[0].scaleX, -1);
    EXPECT_FALSE(listed(objm._loopers, blown.get()));
}

TEST_F(ShieldFlameRobotTest, ARobotSetsOutOnlyWhenTheSoldierIsNearerThan300ForWhereHeStood) {
    // At y 300, x 700 is exactly 300 from the soldier's (400, 300), which is not near enough. At
    // 699.9 it sets out for where the soldier stands at that moment.
    auto bot = robot(700);
    bot->y = 300;
    bot->loopAction();
    EXPECT_FALSE(bot->tracing);
    EXPECT_FALSE(bot->busy);

    bot->x = 699.9;
    bot->loopAction();
    EXPECT_TRUE(bot->tracing);
    EXPECT_TRUE(bot->busy);
    EXPECT_EQ(bot->movedp.x, 400);
    EXPECT_EQ(bot->movedp.y, 300);

    // The target was fixed when the robot set out. Moving the soldier to 900 leaves movedp at 400,
    // and the robot keeps facing and moving left.
    soldier->x = 900;
    bot->loopAction();
    EXPECT_EQ(bot->movedp.x, 400);
    EXPECT_EQ(bot->skin->scaleX(), -1);
    EXPECT_LT(bot->vx, 0);
}

TEST_F(ShieldFlameRobotTest, ARobotAtItsPointSelfDestructsAndBlowsUpWithoutPay) {
    auto bot = robot(450);
    bot->loopAction();
    ASSERT_TRUE(bot->tracing);
    // Being 0.5 from its target counts as arrived: it starts dying and stops being busy.
    bot->x = 400.5;
    bot->loopAction();
    EXPECT_TRUE(bot->dying);
    EXPECT_FALSE(bot->busy);

    int passes = 0;
    // Nine render-and-update pairs reach frame 46, the movie's end. This sets die while the robot
    // is still listed.
    for (; passes < 20 && !bot->die; ++passes) {
        bot->render();
        bot->loopAction();
    }
    EXPECT_EQ(passes, 9);
    EXPECT_EQ(frameOf(*bot), 46u);
    EXPECT_TRUE(listed(objm._loopers, bot.get()));

    const std::size_t booms = played("Boom1Snd");
    // The next update removes it and blows it up at its x and ground level with Boom1Snd. The
    // blast hits the soldier with type 11, direction 1 since he is on its left. A self-destruct
    // pays no coins and counts no kill.
    bot->loopAction();
    EXPECT_FALSE(listed(objm._loopers, bot.get()));
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 9);
    EXPECT_EQ(objm.effects[0].x, 400.5);
    EXPECT_EQ(objm.effects[0].y, kGround);
    EXPECT_EQ(played("Boom1Snd"), booms + 1);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, bot->at);
    EXPECT_EQ(soldier->hits[0].type, 11);
    EXPECT_EQ(soldier->hits[0].direction, 1);
    EXPECT_EQ(objm.coins, 0);
    EXPECT_EQ(objm.kills, 0);
}

TEST_F(ShieldFlameRobotTest, ARobotBehindAWallPressesOnWithoutJumpingAndSelfDestructsAfter300Frames) {
    // A wall 20 wide and 200 tall, centred at x 550, stands between the robot at 620 and the
    // soldier.
    objm._land.land1.emplace_back(550, 250, 10, 100);
    auto bot = robot(620);
    run(1);
    ASSERT_TRUE(bot->tracing);
    double highest = bot->y;
    for (int frame = 0; frame < 299; ++frame) {
        run(1);
        // Rising lowers y, so the smallest y seen is the highest point reached.
        highest = std::min(highest, bot->y);
    }
    EXPECT_FALSE(bot->dying);
    // This is the wall's right edge 560 plus the robot's half width 9.
    EXPECT_GE(bot->x, 569);
    EXPECT_LT(bot->x, 572);
    EXPECT_GE(highest, kGround - 12 - 0.5) << "it never jumps";
    // One frame after 300 spent tracing, it starts dying.
    run(1);
    EXPECT_TRUE(bot->dying);
}

TEST_F(ShieldFlameRobotTest, ARobotShotWhileDyingBlowsUpOnItsNextUpdateAndPays) {
    auto bot = robot(420);
    bot->loopAction();
    // dying is forced, and two renders bring the self-destruct movie to frame 39.
    bot->dying = true;
    bot->render();
    bot->render();
    ASSERT_EQ(frameOf(*bot), 39u);
    // Two lethal hits pay only once: 30 coins and one kill.
    bot->hurt(1000, 1, 1);
    bot->hurt(1000, 1, 1);
    EXPECT_EQ(objm.coins, 30);
    EXPECT_EQ(objm.kills, 1);
    // The next update blasts and removes it. The soldier on its left is hit with direction 1.
    bot->loopAction();
    EXPECT_FALSE(listed(objm._loopers, bot.get()));
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].direction, 1);
}

TEST_F(ShieldFlameRobotTest, TheBlastReachesTheSoldiersCentreOnlyStrictlyInsideItsSquare) {
    auto bot = robot(500);
    bot->y = 300;
    struct Case {
        double x;
        double y;
        int direction;  // 0: not hurt
    };
    // With the robot at (500, 300), the soldier's centre must lie strictly within 50 of it on both
    // axes, so 450, 550 and y 250 miss. Direction is 1 for a soldier left of the robot's x and -1
    // at or right of it.
    const Case cases[] = {
        {450, 300, 0},  {450.1, 300, 1}, {500, 300, -1}, {549.9, 349.9, -1}, {550, 300, 0}, {500, 250, 0},
    };
    for (const Case& c : cases) {
        // x and y are folded into one trace label.
        SCOPED_TRACE(c.x * 1000 + c.y);
        soldier->hits.clear();
        soldier->x = c.x;
        soldier->y = c.y;
        bot->hitAround();
        if (c.direction == 0) {
            EXPECT_TRUE(soldier->hits.empty());
            continue;
        }
        ASSERT_EQ(soldier->hits.size(), 1u);
        EXPECT_EQ(soldier->hits[0].direction, c.direction);
        EXPECT_EQ(soldier->hits[0].damage, bot->at);
    }
}

}  // namespace
