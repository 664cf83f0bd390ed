/*
 * Checks the flying robot and the gun turret, each made from the same enemy record in a fixture
 * world where the soldier stands at (400, 300). The robot's tests drive loopAction for movement
 * and burst decisions and render passes for dropping shots. The turret's tests use loopAction for
 * aiming and firing and render for turning its "gun" child. Shots, effects and sounds are read
 * back from the fixture's object manager, so each test starts from an empty manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/FlyRobot.h"
#include "game/inGame/inGameObjs/enimys/RobotShooter.h"

namespace {

using game::FlyRobot;
using game::RobotShooter;

const char* const kRecord =
    "<data><id>11</id><hp>30</hp><at>8</at><df>0</df><coin>5</coin><spd>2</spd><hurtMc>105</hurtMc>"
    "<jpow>0</jpow></data>";

// Defines a gun symbol and a turret image holding one instance of it named "gun", which
// gunRotation finds by name; the two classes are registered for the fixture's lifetime through
// turretClip.
const char* const kTurretClip = R"(
  <symbol class="TestTurretGun"/>
  <symbol class="RobotShooterImg"><frame><place symbol="TestTurretGun" name="gun"/></frame></symbol>)";

// The soldier stands at (400, 300); the screen shows (0, 0) to (800, 480).
class FlyRobotTurretTest : public enemytest::EnemyTest {
protected:
    std::shared_ptr<FlyRobot> robotAt(double x, double y) { return make<FlyRobot>(kRecord, x, y, 13, 7, 29, false); }

    std::shared_ptr<RobotShooter> turretAt(double x, double y) {
        return make<RobotShooter>(kRecord, x, y, 15, 15, 1, false);
    }

    static double gunRotation(const RobotShooter& turret) {
        return turret.mcImg->getChildByName<rt::DisplayObject>("gun")->rotation();
    }

    fixtures::ScopedClasses turretClip{kTurretClip, {"TestTurretGun", "RobotShooterImg"}};
};

// Frames 1 to 120 must leave the robot idle, and frame 121 must pick step 1 with a target about 40
// pixels around (600, 200): above the soldier's x of 600. Moving the soldier afterwards must not
// move the target, the velocity must have length spd, and vx must be positive because the target
// lies right of x 300.
TEST_F(FlyRobotTurretTest, AFlyingRobotHovers120FramesThenFliesToAPointAboveWhereTheSoldierWasThen) {
    soldier->x = 600;
    auto robot = robotAt(300, 100);
    for (int frame = 1; frame <= 120; ++frame) {
        robot->loopAction();
        ASSERT_FALSE(robot->busy) << frame;
    }
    robot->loopAction();
    ASSERT_TRUE(robot->busy);
    EXPECT_EQ(robot->step, 1u);
    EXPECT_GE(robot->movedp.x, 560);
    EXPECT_LT(robot->movedp.x, 640);
    EXPECT_GE(robot->movedp.y, 160);
    EXPECT_LT(robot->movedp.y, 240);

    const double targetX = robot->movedp.x;
    soldier->x = 100;
    robot->loopAction();
    EXPECT_EQ(robot->movedp.x, targetX);
    EXPECT_DOUBLE_EQ(std::hypot(robot->vx, robot->vy), robot->spd);
    EXPECT_GT(robot->vx, 0);
}

// With the soldier at (400, 300): (400, 150) is 0 off in x and 150 away, so it bursts; (425, 150)
// is 25 off in x; (415, 100) is 15 off in x but about 200.6 away; (381, 280) is 19 off in x and
// about 27.6 away, so it bursts.
TEST_F(FlyRobotTurretTest, AFlyingRobotBurstsWithinTwentyPixelsInXAndTwoHundredInAll) {
    struct Case {
        double x;
        double y;
        bool bursts;
    };
    for (const Case& c : {Case{400, 150, true}, Case{425, 150, false}, Case{415, 100, false}, Case{381, 280, true}}) {
        SCOPED_TRACE(c.x);
        auto robot = robotAt(c.x, c.y);
        robot->loopAction();
        EXPECT_EQ(robot->attacking, c.bursts);
        EXPECT_EQ(robot->attackable, !c.bursts);
    }
}

// loopAction runs every frame but render only on even frames, so 90 frames are 45 render passes:
// bursts start on frames 1, 91 and 181, and the second burst's shots land on passes 46, 51 and 56.
TEST_F(FlyRobotTurretTest, ABurstDropsThreeShotsStraightDownOnItsFirstSixthAndEleventhPassesAndRearmsAfter90Frames) {
    auto robot = robotAt(400, 150);
    std::vector<int> burstsOn;
    std::vector<int> shotPasses;
    int pass = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        const bool before = robot->attacking;
        robot->loopAction();
        if (robot->attacking && !before) burstsOn.push_back(frame);
        if (frame % 2 != 0) continue;
        const std::size_t shots = objm.smallBlts.size();
        robot->render();
        ++pass;
        if (objm.smallBlts.size() > shots) shotPasses.push_back(pass);
    }
    EXPECT_EQ(burstsOn, (std::vector<int>{1, 91, 181}));
    ASSERT_GE(shotPasses.size(), 6u);
    EXPECT_EQ(std::vector<int>(shotPasses.begin(), shotPasses.begin() + 6), (std::vector<int>{1, 6, 11, 46, 51, 56}));
    for (const auto& shot : objm.smallBlts) {
        EXPECT_EQ(shot.x, 400);
        EXPECT_EQ(shot.y, 165);
        // Compared exactly rather than with a tolerance, so the robot must produce this literal
        // angle.
        EXPECT_EQ(shot.angle, 1.570797);
        EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack);
    }
}

// The soldier's (500, 400) lies 100 right of and 100 below the turret at (400, 300), so the aim is
// atan2(100, 100) and the shot starts 50 pixels along it.
TEST_F(FlyRobotTurretTest, ATurretFiresAlongItsAimOnItsFirstActiveFrameThenEvery120Frames) {
    soldier->setRect(500, 400, 12, 28);
    auto turret = turretAt(400, 300);
    std::vector<int> firedOn;
    for (int frame = 1; frame <= 241; ++frame) {
        const std::size_t before = objm.smallBlts.size();
        turret->loopAction();
        if (objm.smallBlts.size() > before) firedOn.push_back(frame);
    }
    EXPECT_EQ(firedOn, (std::vector<int>{1, 121, 241}));
    const double aim = std::atan2(100, 100);
    const auto& shot = objm.smallBlts[0];
    EXPECT_DOUBLE_EQ(shot.x, 400 + 50 * std::cos(aim));
    EXPECT_DOUBLE_EQ(shot.y, 300 + 50 * std::sin(aim));
    EXPECT_DOUBLE_EQ(shot.angle, aim);
    EXPECT_EQ(shot.made->at, enemytest::EnemyObjManager::kShotAttack + turret->at);

    // Moving the soldier to x 300 puts him 100 left and 100 below, which render must turn into a
    // gun rotation of 135 degrees.
    soldier->x = 300;
    turret->loopAction();
    // The skin is moved by hand before render; it must still be at 11 afterwards, so render turns
    // the gun without placing the skin.
    turret->skin->setX(11);
    turret->render();
    EXPECT_NEAR(gunRotation(*turret), 135, 1e-3);
    EXPECT_EQ(turret->skin->x(), 11);
}

// Both start right of the 800-pixel screen, the soldier at 905 included, so after 200 frames the
// robot never activates or leaves frame 1, the turret's angle stays NaN, its gun stays unrotated
// and nothing is fired.
TEST_F(FlyRobotTurretTest, OffScreenNeitherTheRobotNorTheTurretMovesAimsOrShoots) {
    auto robot = robotAt(900, 300);
    auto turret = turretAt(1000, 300);
    soldier->x = 905;
    for (int frame = 0; frame < 200; ++frame) {
        robot->loopAction();
        turret->loopAction();
        robot->render();
        turret->render();
    }
    EXPECT_FALSE(robot->activated);
    EXPECT_FALSE(robot->busy);
    EXPECT_EQ(robot->skin->x(), 900);
    EXPECT_EQ(frameOf(*robot), 1u);
    EXPECT_TRUE(std::isnan(turret->rad));
    EXPECT_EQ(gunRotation(*turret), 0);
    EXPECT_TRUE(objm.smallBlts.empty());
}

TEST_F(FlyRobotTurretTest, KilledTheRobotAndTheTurretBlowUpWithABangAndGo) {
    struct Case {
        std::shared_ptr<game::Enimy> enemy;
        int eft;
        double eftY;
        double scale;
    };
    // The robot's blast is effect 9 at y 117 at full size; the turret's is effect 6 at its own y
    // and half size.
    const Case cases[] = {{robotAt(300, 100), 9, 117, 1}, {turretAt(500, 100), 6, 100, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eft);
        objm.effects.clear();
        const std::size_t bangs = played("Boom1Snd");
        // The first update wakes the enemy; the second, after the lethal hit, must add exactly one
        // blast and one Boom1Snd and drop it from the update list.
        c.enemy->loopAction();
        c.enemy->hurt(1e6, 1, 1);
        c.enemy->loopAction();
        ASSERT_EQ(objm.effects.size(), 1u);
        EXPECT_EQ(objm.effects[0].id, c.eft);
        EXPECT_EQ(objm.effects[0].x, c.enemy->x);
        EXPECT_EQ(objm.effects[0].y, c.eftY);
        EXPECT_EQ(objm.effects[0].scaleX, c.scale);
        EXPECT_EQ(objm.effects[0].scaleY, c.scale);
        EXPECT_EQ(played("Boom1Snd"), bangs + 1);
        EXPECT_FALSE(listed(objm._loopers, c.enemy.get()));
    }
}

}  // namespace
