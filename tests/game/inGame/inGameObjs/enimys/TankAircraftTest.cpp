/*
 * Tests the boss tank, the aircraft and the air bomb it drops. tankAt builds a grounded tank and
 * lets one update choose between approaching and engaging. airplaneAt gives the aircraft terrain
 * but no world body. destroy kills a tank and seeds the random source so seededBlasts can replay
 * the same draws and predict each small blast. The tests follow footmen, shells and bombs recorded
 * in objm, the boss bar and screen lock counters, and each wreck's effects until it leaves the
 * loopers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/inGame/inGameObjs/enimys/AirBomb.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"
#include "game/inGame/inGameObjs/enimys/EnmTank.h"

namespace {

using game::AirBomb;
using game::EnmAirplane;
using game::EnmTank;

// The tests use at 20 in shot and hit damage, coin 50 for a shot-down bomb, and spd 1.5 as the
// approach and flight speed.
const char* const kRecord =
    "<data><id>13</id><hp>300</hp><at>20</at><df>0</df><coin>50</coin><spd>1.5</spd><hurtMc>105</hurtMc>"
    "<jpow>0</jpow></data>";

// The soldier stands at (400, 300); the screen shows (0, 0) to (800, 480).
class TankAircraftTest : public enemytest::EnemyTest {
protected:
    // A tank on the ground at (x, 300), woken and stepped by its first update.
    std::shared_ptr<EnmTank> tankAt(double x) {
        // The tank has half extents 58 by 32 and a 48-frame movie. Its jump flag is cleared so it
        // starts grounded.
        auto tank = make<EnmTank>(kRecord, x, 300, 58, 32, 48);
        tank->jumping = false;
        tank->loopAction();
        return tank;
    }

    // An aircraft as the factory makes it: terrain to crash into, but no body of the world.
    std::shared_ptr<EnmAirplane> airplaneAt(double x, double y) {
        auto airplane = make<EnmAirplane>(kRecord, x, y, 67, 26, 4, false);
        airplane->rigiInit(&objm._land);
        return airplane;
    }

    // A tank destroyed where it stands, the random source seeded for its blasts.
    void destroy(EnmTank& tank) {
        tank.hurt(1e6, 1, 1);
        // The seed is set after the hit because the blasts are drawn during later updates.
        rt::Random::instance().seed(7);
    }

    // The small blasts of a blow-up seeded with 7, as its three draws each
    // place them in the box of `wreck`.
    static std::vector<worldtest::RecordingObjManager::Effect> seededBlasts(const game::Enimy& wreck, int count) {
        // Each blast takes three draws in this order: id 6 or 7, then x across the wreck's box,
        // then y. The tank must draw in the same order for the replay to match. Every small blast
        // has rotation 0, times 1 and scale 0.5.
        rt::Random::instance().seed(7);
        std::vector<worldtest::RecordingObjManager::Effect> blasts;
        for (int k = 0; k < count; ++k) {
            const int id = 6 + static_cast<int>(rt::mathRandom() * 2);
            const double x = wreck.x - wreck.hw + rt::mathRandom() * wreck.hw * 2;
            const double y = wreck.y - wreck.hh + rt::mathRandom() * wreck.hh * 2;
            blasts.push_back({id, x, y, 0, 1, 0.5, 0.5});
        }
        return blasts;
    }

    static void expectEffect(const worldtest::RecordingObjManager::Effect& actual,
                             const worldtest::RecordingObjManager::Effect& expected) {
        EXPECT_EQ(actual.id, expected.id);
        // Positions come from random draws, so they are compared with DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(actual.x, expected.x);
        EXPECT_DOUBLE_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.rotation, expected.rotation);
        EXPECT_EQ(actual.times, expected.times);
        EXPECT_EQ(actual.scaleX, expected.scaleX);
        EXPECT_EQ(actual.scaleY, expected.scaleY);
    }
};

TEST_F(TankAircraftTest, ATankEngagesWithin250PixelsInXWhateverTheHeightAndDrivesUpFromFarther) {
    // With the soldier raised to 60, only the x distance decides.
    soldier->y = 60;
    const rt::Rectangle level = objm.lvRect;
    // At 650 the tank is 250 from the soldier. It engages at once (step 2, vx 0), registers as a
    // boss and locks lvRect to the screen, leaving worldRect unchanged.
    auto near = tankAt(650);
    EXPECT_EQ(near->step, 2);
    EXPECT_EQ(near->vx, 0);
    EXPECT_EQ(objm.bosses, std::vector<std::shared_ptr<game::Enimy>>{near});
    EXPECT_EQ(objm.lvRect, objm.screenRect);
    EXPECT_EQ(objm.worldRect, level);

    // At 650.5 it approaches instead (step 1), moving at -spd and facing left, and adds no second
    // boss.
    auto far = tankAt(650.5);
    EXPECT_EQ(far->step, 1);
    EXPECT_EQ(far->vx, -far->spd);
    EXPECT_TRUE(far->moving);
    EXPECT_EQ(far->skin->scaleX(), -1);
    EXPECT_EQ(objm.bosses.size(), 1u);
}

TEST_F(TankAircraftTest, AnEngagedTankPutsDownTenSoldiersOneEveryMinuteAlternatingBehindAndFromTheHatch) {
    // It starts 300 away facing right and is moved to 300 so the next update engages.
    auto tank = tankAt(100);
    ASSERT_EQ(tank->skin->scaleX(), 1);
    tank->x = 300;
    tank->loopAction();
    ASSERT_EQ(tank->step, 2);

    std::vector<int> putDownOn;
    // A footman comes every 60 updates, ten in all. manNum counts down to 0, and fmCtr ends reset.
    for (int frame = 1; frame <= 700; ++frame) {
        const std::size_t before = objm.footmen.size();
        tank->loopAction();
        if (objm.footmen.size() > before) putDownOn.push_back(frame);
    }
    EXPECT_EQ(putDownOn, (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
    EXPECT_EQ(tank->manNum, 0);
    EXPECT_EQ(tank->fmCtr.ct, 0);

    ASSERT_EQ(objm.footmen.size(), 10u);
    for (std::size_t k = 0; k < objm.footmen.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& spawn = objm.footmen[k];
        const auto& man = *spawn.made;
        // Every spawn record reports the hatch at (300, 240), 60 above the tank's centre.
        EXPECT_EQ(spawn.x, 300);
        EXPECT_EQ(spawn.y, 240);
        EXPECT_TRUE(man.activated);
        EXPECT_TRUE(man.busy);
        // His skin goes with him, not left at the hatch until his first render.
        EXPECT_EQ(man.skin->x(), man.x);
        EXPECT_EQ(man.skin->y(), man.y);
        // Even-numbered men are set down 50 behind the right-facing tank, grounded at (250, 300)
        // with a target between 242 and 358. Odd-numbered men leave the hatch jumping at vy -6
        // toward 150 to 400. Every target y is 300.
        if (k % 2 == 0) {
            EXPECT_EQ(man.x, 250);
            EXPECT_EQ(man.y, 300);
            EXPECT_EQ(man.vy, 0);
            EXPECT_GE(man.movedp.x, 242);
            EXPECT_LT(man.movedp.x, 358);
        } else {
            EXPECT_EQ(man.x, 300);
            EXPECT_EQ(man.y, 240);
            EXPECT_EQ(man.vy, -6);
            EXPECT_GT(man.movedp.x, 150);
            EXPECT_LE(man.movedp.x, 400);
        }
        EXPECT_EQ(man.movedp.y, 300);
    }
}

TEST_F(TankAircraftTest, ATankShellsTheWayItLastDroveEvery136RenderPassesEvenWithTheSoldierBehindIt) {
    struct Case {
        double startX;
        double facing;
        double angle;
    };
    for (const Case& c : {Case{700, -1, 3.141594}, Case{100, 1, 0}}) {
        SCOPED_TRACE(c.startX);
        objm.tankShells.clear();
        soldier->x = 400;
        auto tank = tankAt(c.startX);
        // The tank is moved 200 short of the soldier on its facing side so the next update
        // engages. Then the soldier goes 300 behind it: 900 for the left-facing tank, -100 for the
        // right-facing one.
        tank->x = 400 - c.facing * 200;
        tank->loopAction();
        ASSERT_EQ(tank->step, 2);
        soldier->x = tank->x - c.facing * 300;
        const std::size_t sounds = played("FireShellSnd");

        std::vector<int> firedOn;
        // Each pass is one update and one render. Shells come on passes 2, 138 and 274, 136 apart,
        // each with FireShellSnd.
        for (int pass = 1; pass <= 300; ++pass) {
            const std::size_t before = objm.tankShells.size();
            tank->loopAction();
            tank->render();
            if (objm.tankShells.size() > before) firedOn.push_back(pass);
        }
        EXPECT_EQ(firedOn, (std::vector<int>{2, 138, 274}));
        EXPECT_EQ(played("FireShellSnd"), sounds + 3);
        const auto& shell = objm.tankShells[0];
        // The shell leaves 88 ahead of the centre on the facing side at y 274, 26 above the
        // centre. Its angle follows the last drive direction, and its attack is kShotAttack plus
        // at 20.
        EXPECT_EQ(shell.x, tank->x + c.facing * 88);
        EXPECT_EQ(shell.y, 274);
        EXPECT_EQ(shell.angle, c.angle);
        EXPECT_EQ(shell.made->at, enemytest::EnemyObjManager::kShotAttack + tank->at);
    }
}

TEST_F(TankAircraftTest, ATankDestroyedOnItsApproachHidesTheBarBlowsUpAndUnlocksLeavingTheLevelBoundsAsTheyWere) {
    auto tank = tankAt(850);
    ASSERT_EQ(tank->step, 1);
    const rt::Rectangle level = objm.lvRect;
    destroy(*tank);

    // After 59 updates the boss bar has been hidden once and the screen is still locked. Effect 8
    // plays full size at the centre, followed by five seeded blasts with five shakes of 3.
    for (int frame = 1; frame <= 59; ++frame) tank->loopAction();
    EXPECT_EQ(objm.bossCancels, 1);
    EXPECT_EQ(objm.unlocks, 0);
    EXPECT_FALSE(tank->boomed);
    ASSERT_EQ(objm.effects.size(), 6u);
    expectEffect(objm.effects[0], {8, tank->x, tank->y, 0, 1, 1, 1});
    const auto blasts = seededBlasts(*tank, 5);
    for (std::size_t k = 0; k < blasts.size(); ++k) expectEffect(objm.effects[k + 1], blasts[k]);
    EXPECT_EQ(objm.smallShakes, std::vector<double>(5, 3));

    // The 60th update sets boomed and unlocks once, restoring lvRect, and the render shows the
    // wreck's last frame 48.
    tank->loopAction();
    EXPECT_TRUE(tank->boomed);
    EXPECT_EQ(objm.unlocks, 1);
    EXPECT_EQ(objm.lvRect, level);
    tank->render();
    EXPECT_EQ(frameOf(*tank), 48u);

    // The wreck stays while it is on screen, and goes without another unlock.
    for (int frame = 0; frame < 100; ++frame) tank->loopAction();
    EXPECT_EQ(objm.effects.size(), 6u);
    EXPECT_TRUE(listed(objm._loopers, tank.get()));
    // Moving the screen away removes the wreck on its next update without a second unlock.
    objm.screenRect.x = 2000;
    tank->loopAction();
    EXPECT_FALSE(listed(objm._loopers, tank.get()));
    EXPECT_EQ(objm.unlocks, 1);
}

// Without the unlock the soldier would stay held in the locked screen for the rest of the level.
TEST_F(TankAircraftTest, ATankWreckLeavingTheScreenMidBlowUpIsRemovedAndUnlocksTheScreenThen) {
    const rt::Rectangle level = objm.lvRect;
    auto tank = tankAt(650);
    ASSERT_EQ(objm.lvRect, objm.screenRect);
    destroy(*tank);
    for (int frame = 1; frame <= 20; ++frame) tank->loopAction();
    EXPECT_EQ(objm.bossCancels, 1);
    EXPECT_EQ(objm.unlocks, 0);

    // The screen's left edge now meets the tank's right edge, so the boxes touch without
    // overlapping. The wreck is removed from loopers and rigis mid-blow-up, the unlock comes then,
    // and boomed is never set.
    objm.screenRect.x = tank->x + tank->hw;
    tank->loopAction();
    EXPECT_FALSE(listed(objm._loopers, tank.get()));
    EXPECT_FALSE(listed(objm._rigis, tank.get()));
    EXPECT_EQ(objm.unlocks, 1);
    EXPECT_EQ(objm.lvRect, level);
    EXPECT_FALSE(tank->boomed);
}

TEST_F(TankAircraftTest, AnAircraftKeepsFiftyPixelsBelowTheScreenTopWhereverTheCameraIsAndSetsItsSpeedToFollow) {
    // With the world shifted by (-1000, -300) and the screen at (1000, 300), two updates put the
    // aircraft at y 350, 50 below the screen top. It flies left at spd toward the soldier at 1400.
    world->setX(-1000);
    world->setY(-300);
    objm.screenRect = rt::Rectangle(1000, 300, 800, 480);
    soldier->x = 1400;
    auto airplane = airplaneAt(1500, 700);
    airplane->attacking = true;
    airplane->loopAction();
    airplane->loopAction();
    EXPECT_EQ(airplane->y, 350);
    EXPECT_EQ(airplane->vx, -airplane->spd);
    EXPECT_EQ(airplane->skin->scaleX(), -1);

    // With the soldier 19.5 to its right, it stops and keeps its left facing.
    soldier->x = 1519.5;
    airplane->loopAction();
    EXPECT_EQ(airplane->vx, 0);
    EXPECT_EQ(airplane->skin->scaleX(), -1);
}

TEST_F(TankAircraftTest, AnAircraftDropsABombAndASoldierEveryMinuteAndBombsOnAfterTheTenthSoldier) {
    soldier->x = 510;
    auto airplane = airplaneAt(500, 200);
    // 660 updates give ten footmen and eleven bombs, so bombing goes on after the men run out.
    for (int frame = 0; frame < 660; ++frame) airplane->loopAction();
    ASSERT_EQ(objm.footmen.size(), 10u);
    EXPECT_EQ(objm.bombs.size(), 11u);
    EXPECT_EQ(airplane->manNum, 0);

    const auto& spawn = objm.footmen[0];
    // The aircraft flies at (500, 50), 50 below a screen top at 0. The footman leaves 88 to its
    // left and 44 below, with a target between 260 and 510, and the bomb leaves 58 below its
    // centre.
    EXPECT_EQ(spawn.x, 412);
    EXPECT_EQ(spawn.y, 94);
    EXPECT_TRUE(spawn.made->activated);
    EXPECT_TRUE(spawn.made->busy);
    EXPECT_GT(spawn.made->movedp.x, 260);
    EXPECT_LE(spawn.made->movedp.x, 510);
    const auto& bomb = objm.bombs[0];
    EXPECT_EQ(bomb.x, 500);
    EXPECT_EQ(bomb.y, 108);
    EXPECT_EQ(bomb.made->at, enemytest::EnemyObjManager::kShotAttack + airplane->at);
}

TEST_F(TankAircraftTest, AnAircraftWreckFallsThroughPlatformsBurningUntilSolidGroundHoldsItsBottomCentre) {
    // The land2 platform does not stop the falling wreck. The land1 block's top is at 5000.
    objm._land.land2.emplace_back(500, 300, 200, 10);
    objm._land.land1.emplace_back(500, 5024, 400, 24);
    auto airplane = airplaneAt(500, 100);
    airplane->loopAction();
    // vx 0.5 is kept for the whole fall.
    airplane->vx = 0.5;
    airplane->hurt(1e6, 1, 1);
    rt::Random::instance().seed(7);

    double lastVy = 0;
    int frames = 0;
    while (listed(objm._loopers, airplane.get()) && frames < 1000) {
        lastVy = airplane->vy;
        run(1);
        ++frames;
    }
    ASSERT_FALSE(listed(objm._loopers, airplane.get()));
    // The wreck was falling faster than 20 per frame at the end and shook nothing. Effect 8 plays
    // on death and effect 7 at its bottom past 5000, with one effect per 10 frames between. It was
    // never a boss, so no bar was cancelled.
    EXPECT_GT(lastVy, 20);
    EXPECT_EQ(airplane->vx, 0.5);
    EXPECT_TRUE(objm.smallShakes.empty());
    EXPECT_EQ(objm.effects.front().id, 8);
    const auto& crash = objm.effects.back();
    EXPECT_EQ(crash.id, 7);
    EXPECT_EQ(crash.y, airplane->bottom());
    EXPECT_GT(crash.y, 5000);
    EXPECT_EQ(objm.effects.size(), 2 + static_cast<std::size_t>(frames / 10));
    EXPECT_EQ(objm.bosses.size(), 0u);
    EXPECT_EQ(objm.bossCancels, 0);
}

TEST_F(TankAircraftTest, ABombDiesTheUpdateAfterItLandsEvenOnAPlatformAndBlowsUpTheUpdateAfterThat) {
    // The platform's top at 200 lies under the bomb falling from 100 with half height 10.
    objm._land.land2.emplace_back(100, 210, 100, 10);
    auto bomb = make<AirBomb>(kRecord, 100, 100, 10, 10, 1);
    int frames = 0;
    while (bomb->jumping && frames < 200) {
        run(1);
        ++frames;
    }
    // It has landed but is not dead. The next update sets die and exploded without an effect, and
    // the one after plays effect 9 at its bottom with one shake of 3 and BoomSnd3, then removes
    // it. The soldier is far away and takes no hit.
    ASSERT_FALSE(bomb->jumping);
    EXPECT_FALSE(bomb->die);
    run(1);
    EXPECT_TRUE(bomb->die);
    EXPECT_TRUE(bomb->exploded);
    EXPECT_TRUE(objm.effects.empty());
    const std::size_t booms = played("BoomSnd3");
    run(1);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 9);
    EXPECT_EQ(objm.effects[0].x, 100);
    EXPECT_EQ(objm.effects[0].y, bomb->bottom());
    EXPECT_EQ(objm.smallShakes, std::vector<double>{3});
    EXPECT_EQ(played("BoomSnd3"), booms + 1);
    EXPECT_FALSE(listed(objm._loopers, bomb.get()));
    EXPECT_TRUE(soldier->hits.empty());
}

TEST_F(TankAircraftTest, ABombThatTouchesTheSoldierHurtsHimOnceAndBlowsUp) {
    // Placed this close, the bomb overlaps the soldier at (400, 300) on its first update. It hurts
    // him with type 13, direction 1, and the next update only blows it up.
    auto bomb = make<AirBomb>(kRecord, 405, 265, 10, 10, 1);
    bomb->loopAction();
    EXPECT_TRUE(bomb->die);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, bomb->at);
    EXPECT_EQ(soldier->hits[0].type, 13);
    EXPECT_EQ(soldier->hits[0].direction, 1);
    bomb->loopAction();
    EXPECT_EQ(soldier->hits.size(), 1u);
    ASSERT_EQ(objm.effects.size(), 1u);
    EXPECT_EQ(objm.effects[0].id, 9);
}

TEST_F(TankAircraftTest, AShotDownBombPaysItsCoinsAndBlowsUpOnlyWhenBlastDamageKilledIt) {
    // Hit types 1 and 6 both pay 50 coins and play BoomSnd3, and the bomb is removed either way.
    // Effect 9 plays only after the type 6 kill.
    for (const std::int32_t type : {1, 6}) {
        SCOPED_TRACE(type);
        objm.effects.clear();
        objm.coins = 0;
        const std::size_t booms = played("BoomSnd3");
        auto bomb = make<AirBomb>(kRecord, 100, 100, 10, 10, 1);
        bomb->loopAction();
        bomb->hurt(1e6, type, -1);
        EXPECT_EQ(objm.coins, 50);
        bomb->loopAction();
        EXPECT_EQ(objm.effects.size(), type == 6 ? 1u : 0u);
        EXPECT_EQ(played("BoomSnd3"), booms + 1);
        EXPECT_FALSE(listed(objm._loopers, bomb.get()));
    }
}

}  // namespace
