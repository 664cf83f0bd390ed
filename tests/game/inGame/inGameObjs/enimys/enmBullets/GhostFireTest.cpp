/*
 * Drives fire balls through whole frames to show how they steer, how long they live and how they
 * hit the soldier. Each frame a ball pulls toward a control point cp by the record's speed, kPull,
 * and then its friction scales its velocity. The soldier starts far away so that he is hit only in
 * the test that moves him.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"

namespace {

// Equals the record's spd, which is also the size of the steering pull each frame.
constexpr double kPull = 0.125;

class GhostFireTest : public enemytest::EnemyTest {
protected:
    GhostFireTest() {
        // Out of the fire balls' way.
        soldier->x = 5000;
        soldier->y = 1900;
    }

    // A fire ball made as the factory makes it: never aimed.
    std::shared_ptr<game::GhostFire> fire(double x, double y) {
        auto made = std::make_shared<game::GhostFire>();
        made->baseInit(&objm);
        // Record id 6 is the type reported on the soldier's hit, and at 20 is its damage.
        made->bltInit(&objm._ps, worldtest::record("<data><id>6</id><at>20</at><spd>0.125</spd></data>"));
        made->setRect(x, y, 21, 21);
        made->setImg(worldtest::framesOf(6), world);
        made->addToCtn(world);
        // rigiInit connects the ball to the land, and pushing it into _loopers and _enmblt is what
        // makes run() update it and remove it after it dies.
        made->rigiInit(&objm._land);
        objm._loopers.push_back(made);
        objm._enmblt.push_back(made);
        return made;
    }
};

TEST_F(GhostFireTest, ItSteersForTheOriginUntilItsFirstDrawThenForPointsOfTheLevel) {
    objm.lvRect = rt::Rectangle(1000, 100, 200, 50);
    auto f = fire(400, 300);
    // On the first frame cp is still (0, 0), so the pull points from (400, 300) back toward the
    // origin. It is added to the starting vx of 0.8, and the sum is then multiplied by the 0.95
    // friction.
    const double toOrigin = std::atan2(-300.0, -400.0);
    run(1);
    EXPECT_DOUBLE_EQ(f->vx, (0.8 + std::cos(toOrigin) * kPull) * 0.95);
    EXPECT_DOUBLE_EQ(f->vy, std::sin(toOrigin) * kPull * 0.95);
    run(58);
    // After 59 frames cp is still the origin. On frame 60 it is drawn inside lvRect, here x 1000
    // to 1200 and y 100 to 150.
    EXPECT_EQ(f->cp.x, 0);
    EXPECT_EQ(f->cp.y, 0);
    run(1);
    EXPECT_GE(f->cp.x, 1000);
    EXPECT_LT(f->cp.x, 1200);
    EXPECT_GE(f->cp.y, 100);
    EXPECT_LT(f->cp.y, 150);
}

TEST_F(GhostFireTest, TowardAStillPointItSettlesAtNineteenTimesItsPull) {
    // A zero-sized lvRect makes every drawn cp the same distant point straight ahead. The speed
    // then settles where (v + 0.125) * 0.95 = v, which gives v = 0.95 * 0.125 / 0.05 = 2.375, or
    // 19 pulls.
    objm.lvRect = rt::Rectangle(100000, 300, 0, 0);
    auto f = fire(0, 300);
    run(500);
    EXPECT_NEAR(std::hypot(f->vx, f->vy), 19 * kPull, 1e-4);
}

// Terrain and the screen's edges do not stop it; its control points bring it back.
TEST_F(GhostFireTest, ItFliesThroughTerrainAndComesBackOnScreenAfterLeavingIt) {
    objm.lvRect = rt::Rectangle(0, 0, 800, 480);
    objm._land.land1.emplace_back(400, 240, 400, 240);
    auto f = fire(-300, -200);
    bool cameBack = false;
    // The loop stops before frame 590, inside the 600-frame life, so a death here could only come
    // from terrain or the screen's edges.
    for (int k = 0; k < 590 && !cameBack; ++k) {
        run(1);
        ASSERT_FALSE(f->die) << k;
        cameBack = f->x > 100 && f->x < 700 && f->y > 100 && f->y < 380;
    }
    EXPECT_TRUE(cameBack);
}

TEST_F(GhostFireTest, TouchingTheSoldierItHurtsHimOnceAndGoesWithoutABlast) {
    soldier->x = 430;
    soldier->y = 300;
    auto f = fire(400, 300);
    run(1);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, f->at);
    EXPECT_EQ(soldier->hits[0].type, 6);
    // Direction is -1 here, with the ball 30 pixels left of the soldier.
    EXPECT_EQ(soldier->hits[0].direction, -1);
    EXPECT_TRUE(f->die);
    run(1);
    EXPECT_EQ(soldier->hits.size(), 1u);
    EXPECT_FALSE(listed(objm._loopers, f.get()));
    EXPECT_TRUE(objm.effects.empty());
}

// On that frame it neither tests the soldier nor steers.
TEST_F(GhostFireTest, ItBurnsOutOnItsSixHundredthFrameAndGoesOnTheNext) {
    auto f = fire(400, 300);
    run(599);
    ASSERT_FALSE(f->die);
    // The soldier is put right on the ball for the 600th frame so that a contact test, if it ran,
    // would show up in hits.
    soldier->x = f->x;
    soldier->y = f->y;
    const double vx = f->vx;
    const double vy = f->vy;
    f->loopAction();
    EXPECT_TRUE(f->die);
    EXPECT_TRUE(soldier->hits.empty());
    EXPECT_EQ(f->vx, vx);
    EXPECT_EQ(f->vy, vy);
    run(1);
    EXPECT_FALSE(listed(objm._loopers, f.get()));
    EXPECT_TRUE(objm._enmblt.empty());
}

}  // namespace
