/*
 * Checks the set-up an enemy gets before it acts: enimyInit reading a record, adding the level
 * bonus to attack and finding the soldier through the manager's player list, and what each kind
 * sets on top of that. The fixture's made places an enemy with a 12 x 28 box and then runs
 * enimyInit with one shared record, so each test reads fields off the result. Bosses and the
 * turret are checked for what their constructors and setImg leave before enimyInit runs, and the
 * bosses also for what it adds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "fixtures/ScopedClasses.h"
#include "fixtures/WorldFixture.h"
#include "game/CastData.h"
#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/Drum.h"
#include "game/inGame/inGameObjs/enimys/Drum2.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/MortarMan.h"
#include "game/inGame/inGameObjs/enimys/RobotShooter.h"
#include "game/inGame/inGameObjs/enimys/ShieldMan.h"
#include "game/inGame/inGameObjs/enimys/ShootMan.h"
#include "game/inGame/inGameObjs/enimys/SmallRobot.h"
#include "game/inGame/inGameObjs/enimys/Thrower.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss4.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss5.h"

namespace {

using game::DataManager;
using game::Enimy;

// Id 6, health 50, attack 12, defence 2, 15 coins, speed 0.5, hurt mark 103, jump power 9 and
// damage width 33; the checks below compare against these values.
const char* const kEnemyRecord =
    "<data><id>6</id><hp>50</hp><at>12</at><df>2</df><coin>15</coin><spd>0.5</spd><hurtMc>103</hurtMc>"
    "<jpow>9</jpow><dmgWid>33</dmgWid></data>";

class EnimySetUpTest : public worldtest::WorldTest {
protected:
    // Set up as the factory does, skin included.
    template <class Kind>
    std::shared_ptr<Kind> made(double x = 300, double y = 200) {
        auto enemy = place(std::make_shared<Kind>(), x, y, 12, 28);
        // enimyInit keeps a pointer to the manager's player list rather than a snapshot, so a
        // soldier pushed later still shows through ps.
        enemy->enimyInit(&objm._ps, worldtest::record(kEnemyRecord));
        return enemy;
    }
};

// At level 3 the bonus is three times the cast data's lvAtAdd, added to the record's 12. The
// soldier is listed before the enemy is made, so p is set to him at once.
TEST_F(EnimySetUpTest, EnimyInitTakesTheRecordWithTheLevelBonusAndWaitsOffScreen) {
    DataManager::lvNum = 3;
    const double bonus = 3 * game::CastData::ins().other["lvAtAdd"].number();
    auto soldier = std::make_shared<game::Player>();
    objm._ps.push_back(soldier);
    auto enemy = made<game::Footman>();

    EXPECT_FALSE(enemy->activated);
    EXPECT_EQ(enemy->id, 6);
    EXPECT_EQ(enemy->hp, 50);
    EXPECT_EQ(enemy->thp, 50);
    EXPECT_EQ(enemy->at, 12 + bonus);
    EXPECT_EQ(enemy->df, 2);
    EXPECT_EQ(enemy->coin, 15);
    EXPECT_EQ(enemy->spd, 0.5);
    EXPECT_EQ(enemy->hmcNum, 103);
    EXPECT_EQ(enemy->p, soldier);
    // The behaviour counter starts with a total of 1, and no behaviour has been chosen yet.
    EXPECT_EQ(enemy->behavCtr.tt, 1);
    EXPECT_FALSE(enemy->behavAction);
}

// With the list empty, p stays null, yet a soldier pushed afterwards is counted through ps,
// because ps is the same list.
TEST_F(EnimySetUpTest, AnEnemyMadeBeforeTheSoldierSeesHimJoinTheList) {
    auto enemy = made<game::Footman>();
    EXPECT_EQ(enemy->p, nullptr);
    objm._ps.push_back(std::make_shared<game::Player>());
    EXPECT_EQ(enemy->ps->size(), 1u);
}

// The share is health over full health: -5 of 50 gives -0.1, with no floor at zero.
TEST_F(EnimySetUpTest, HealthShareGoesBelowZeroAndTheLevelBoundsDoNotHoldEnemies) {
    auto enemy = made<game::Footman>(-50, 200);
    enemy->hp = -5;
    EXPECT_DOUBLE_EQ(enemy->cntHpPar(), -0.1);

    // An active enemy at x -50 moving left keeps both its place and its speed through checkLand.
    enemy->activated = true;
    enemy->vx = -3;
    enemy->checkLand();
    EXPECT_EQ(enemy->x, -50);
    EXPECT_EQ(enemy->vx, -3);
}

// Thrower, ShootMan and MortarMan raise the behaviour counter total from the base 1 to 30;
// SmallRobot takes the record's dmgWid of 33 as both half sizes of its damage box.
TEST_F(EnimySetUpTest, TheKindsFinishTheirOwnSetUp) {
    EXPECT_EQ(made<game::Thrower>()->behavCtr.tt, 30);
    EXPECT_EQ(made<game::ShootMan>()->behavCtr.tt, 30);
    EXPECT_EQ(made<game::MortarMan>()->behavCtr.tt, 30);

    auto robot = made<game::SmallRobot>();
    EXPECT_EQ(robot->dmgRec.hw, 33);
    EXPECT_EQ(robot->dmgRec.hh, 33);

    // Drum2 is set up by hand: drumInit is given the blocker list, and enimyInit copies the full
    // health into _thp. After the drum is pushed, _rigis reports one element, so it refers to that
    // same list.
    auto drum = std::make_shared<game::Drum2>();
    drum->baseInit(&objm);
    drum->drumInit(&objm._beBlocker);
    drum->enimyInit(&objm._ps, worldtest::record(kEnemyRecord));
    EXPECT_EQ(drum->_thp, 50);
    // This conversion compiles only because Drum2 is an IBlocker.
    std::shared_ptr<game::IBlocker> blocker = drum;
    objm._beBlocker.push_back(drum);
    EXPECT_EQ(drum->_rigis->size(), 1u);
}

TEST_F(EnimySetUpTest, AShieldBearerMakesItsShieldAndHoldsItBeforeItsChest) {
    auto facingLeft = std::make_shared<game::ShieldMan>();
    place(facingLeft, 300, 200, 12, 28);
    // A scale of -1 turns the bearer to the left, so enimyInit puts the manager's shield 19 to the
    // left of its centre and 2 below it: (300 - 19, 200 + 2) = (281, 202).
    facingLeft->skin->setScaleX(-1);
    facingLeft->enimyInit(&objm._ps, worldtest::record(kEnemyRecord));
    ASSERT_EQ(facingLeft->shield, objm.shield);
    EXPECT_EQ(facingLeft->shield->x, 281);
    EXPECT_EQ(facingLeft->shield->y, 202);
}

// One boss kind and the values its constructor must leave: the number of actions, the wait
// counter's total and the half width of its attack box.
struct BossCase {
    std::function<std::shared_ptr<game::BaseBoss>()> make;
    std::size_t actions;
    std::int32_t waitFrames;
    double atRectHalfSize;
};

TEST_F(EnimySetUpTest, ABossStartsWaitingAndPutsItselfOnTheBossBar) {
    const BossCase cases[] = {
        {[] { return std::make_shared<game::Boss1>(); }, 5, 120, 17},
        {[] { return std::make_shared<game::Boss2>(); }, 5, 60, 37},
        {[] { return std::make_shared<game::Boss3>(); }, 5, 60, 12},
        {[] { return std::make_shared<game::Boss4>(); }, 4, 60, 12},
        {[] { return std::make_shared<game::Boss5>(); }, 4, 60, 12},
    };
    for (const BossCase& c : cases) {
        // The trace tags a case as actions times 1000 plus wait frames, for example 5120 for the
        // first boss.
        SCOPED_TRACE(c.actions * 1000 + c.waitFrames);
        const std::shared_ptr<game::BaseBoss> boss = place(c.make(), 4636, 180, 12, 35);
        EXPECT_EQ(boss->step, 0);
        EXPECT_EQ(boss->cntAct, 0);
        EXPECT_EQ(boss->actionFunc.size(), c.actions);
        EXPECT_TRUE(boss->activateAction);
        EXPECT_EQ(boss->aiCtr.tt, c.waitFrames);
        EXPECT_EQ(boss->atRect.hw, c.atRectHalfSize);

        // Only enimyInit adds the boss to the manager's boss list, at the back.
        boss->enimyInit(&objm._ps, worldtest::record(kEnemyRecord));
        ASSERT_FALSE(objm.bosses.empty());
        EXPECT_EQ(objm.bosses.back(), boss);
    }
}

// A gun symbol and a RobotShooterImg whose one frame places that gun under the name "gun".
const char* const kTurretClip = R"(
  <symbol class="TestTurretGun"/>
  <symbol class="RobotShooterImg"><frame><place symbol="TestTurretGun" name="gun"/></frame></symbol>)";

TEST_F(EnimySetUpTest, TheTurretMakesItsOwnSkinFromItsClip) {
    {
        // The braces end this first ScopedClasses before the second one is made.
        fixtures::ScopedClasses content(kTurretClip, {"TestTurretGun", "RobotShooterImg"});
        auto turret = std::make_shared<game::RobotShooter>();
        turret->setRect(120, 80, 15, 15);
        // With no frames given, setImg builds the skin from RobotShooterImg: the clip goes inside
        // the skin, which stands at the box's x, is not added to the world, and the shot counter
        // starts at 119.
        turret->setImg(nullptr, world);
        ASSERT_NE(turret->mcImg, nullptr);
        EXPECT_EQ(turret->mcImg->parent(), turret->skin.get());
        EXPECT_NE(turret->mcImg->getChildByName("gun"), nullptr);
        EXPECT_EQ(turret->skin->x(), 120);
        EXPECT_EQ(turret->skin->parent(), nullptr);
        EXPECT_EQ(turret->sctr.ct, 119);
    }
    fixtures::ScopedClasses none("<symbol class=\"Unrelated\"/>", {"Unrelated", "RobotShooterImg"});
    // When the content has no RobotShooterImg symbol, setImg throws runtime_error.
    EXPECT_THROW(game::RobotShooter().setImg(nullptr, world), std::runtime_error);
}

}  // namespace
