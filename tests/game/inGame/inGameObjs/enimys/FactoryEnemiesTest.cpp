/*
 * Follows enemies made by the real ObjManager factory through the manager's own update and render
 * passes, frame by frame. The checks cover projectiles armed with the cast data's attack plus the
 * level bonus plus the shooter's attack, deaths that pay and leave the lists, and bosses that
 * enter, fight and, once beaten, leave to win the level. The fixture fills the image table with
 * frame sets of the listed counts, loads the sounds, seeds the random source, sets level 1 and
 * puts the soldier on the ground. Afterwards it puts back the images, the win flag, the coins and
 * the kills. run drives the world, and the list helpers pick objects out by dynamic type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "game/CastData.h"
#include "game/ImgAsset.h"
#include "game/inGame/inGameObjs/Effect.h"
#include "game/inGame/inGameObjs/enimys/AirBomb.h"
#include "game/inGame/inGameObjs/enimys/BigFootMan.h"
#include "game/inGame/inGameObjs/enimys/Drum.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/EnmAirplane.h"
#include "game/inGame/inGameObjs/enimys/EnmShield.h"
#include "game/inGame/inGameObjs/enimys/EnmTank.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "game/inGame/inGameObjs/enimys/RocketMan.h"
#include "game/inGame/inGameObjs/enimys/ShieldMan.h"
#include "game/inGame/inGameObjs/enimys/ShootMan.h"
#include "game/inGame/inGameObjs/enimys/SmallRobot.h"
#include "game/inGame/inGameObjs/enimys/Thrower.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss1.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss2.h"
#include "game/inGame/inGameObjs/enimys/bosses/Boss3.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/Boss1Blt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/RocketBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

// The enemies as the factory makes them, with frame sets as long as the
// stand-in art's, in a world run by the object manager's own update pass.
namespace {

using game::CastData;
using game::DataManager;

// The frame counts of the stand-in art that the kinds drive.
const std::pair<const char*, int> kImages[] = {
    {"footmanImg", 51},    {"rocketManImg", 62},  {"bigFootMan", 141},   {"throwerImg", 45},    {"shootManImg", 41},
    {"shieldManImg", 33},  {"shieldImg", 1},      {"smallRobotImg", 46}, {"bossImg1", 153},     {"bossImg2", 143},
    {"bossImg3", 139},     {"bossBltImg1", 3},    {"ebltImg1", 1},       {"ebltImg5", 1},       {"ebltImg6", 1},
    {"ebltImg8", 1},       {"eftImg4", 2},        {"eftImg5", 2},        {"eftImg6", 2},        {"eftImg7", 2},
    {"eftImg8", 2},        {"eftImg9", 2},        {"eftImg101", 2},      {"eftImg102", 2},      {"eftImg103", 2},
    {"eftImg104", 2},      {"eftImg105", 2},      {"eftImg107", 2},      {"tankImg", 48},       {"airplaneImg", 4},
    {"ebltImg4", 1},       {"bunkerImg", 8},      {"drumImg", 10},
};

// A CoinEft symbol with one text field named cnum, registered by the classes member for the life
// of each test.
const char* const kCoinLabel = R"(
  <symbol class="CoinEft"><frame><text name="cnum" x="0" y="0" width="20" height="12">0</text></frame></symbol>)";

class FactoryEnemiesTest : public ::testing::Test {
protected:
    FactoryEnemiesTest() {
        game::ImgAsset::Images images;
        // The table is built whole and then assigned, replacing every image set at once.
        for (const auto& [key, frames] : kImages) images[key] = worldtest::framesOf(frames);
        game::ImgAsset::ins().images = images;
        rt::SoundLibrary::loadShipped();
        // A fixed seed makes random choices repeat from run to run, so the frame counts below
        // hold.
        rt::Random::instance().seed(21);
        DataManager::lvNum = 1;
        objm.init(world, nullptr, nullptr, nullptr);
        // The level is 10000 wide and 480 high.
        objm.lvRect = rt::Rectangle(0, 0, 10000, 480);
        // Ground at y 400 under the whole level.
        objm._land.land1.emplace_back(5000, 424, 5000, 24);
        // His half height of 28 at y 372 puts his feet at 400, on the ground.
        soldier->baseInit(&objm);
        soldier->setRect(400, 372, 12, 28);
        objm._ps.push_back(soldier);
    }
    // Puts back the globals that the tests change through the game: image sets, the win flag,
    // coins and kills.
    ~FactoryEnemiesTest() override {
        game::ImgAsset::ins().images = savedImages_;
        DataManager::gameWin = savedWin_;
        DataManager::coinNum = savedCoins_;
        DataManager::killNum = savedKills_;
    }

    // A layout marker at (x, 372), standing on the ground.
    static rt::MovieClipPtr marker(double x) {
        // Only its position is read, here x and 372, so a body of half height 28 made there stands
        // on the ground.
        auto clip = std::make_shared<rt::MovieClip>();
        clip->setX(x);
        clip->setY(372);
        return clip;
    }

    // `n` frames of the world: the manager's update, every object's render on every second frame.
    void run(int n) {
        for (int k = 0; k < n; ++k) {
            objm.loopAction();
            // frames_ counts 1, 2, 3 and so on, so the render pass runs after the 2nd, 4th and
            // later even frames. It walks a copy of the list, last first, so removals during
            // render do not change the walk.
            if (++frames_ % 2 != 0) continue;
            const auto loopers = objm._loopers;
            for (auto it = loopers.rbegin(); it != loopers.rend(); ++it) (*it)->render();
        }
    }

    template <class T>
    std::size_t countOf(const game::WorldList<game::BaseObject>& list) const {
        std::size_t n = 0;
        // Counts the elements whose dynamic type is T or derives from it.
        for (const auto& object : list) n += dynamic_cast<T*>(object.get()) != nullptr;
        return n;
    }

    // The level number times lvAtAdd, for example lvAtAdd once at level 1.
    static double levelBonus() { return DataManager::lvNum * CastData::ins().other["lvAtAdd"].number(); }

    // Shot at until a hit lands outside its defence, then the world runs
    // until the level is won; answers whether it was.
    bool beatAndAwaitWin(game::Enimy& boss) {
        // A hit of 1e9 goes past any defence. The loop tries for up to 300 frames, then waits up
        // to 2000 frames for the win; a boss that never dies or never wins gives false.
        for (int k = 0; k < 300 && !boss.die; ++k) {
            boss.hurt(1e9, 1, 1);
            run(1);
        }
        if (!boss.die) return false;
        for (int k = 0; k < 2000 && !DataManager::gameWin; ++k) run(1);
        return DataManager::gameWin;
    }

    using Shots = std::set<std::shared_ptr<game::EnmBlt>>;

    // Adds the enemy projectiles of kind T now in the world.
    template <class T>
    void collect(Shots& shots) const {
        // A set keeps each projectile once, however many frames it is seen in.
        for (const auto& shot : objm._enmblt) {
            if (dynamic_cast<T*>(shot.get())) shots.insert(shot);
        }
    }

    // Every enemy projectile of kind T made while the world ran `n` frames.
    template <class T>
    Shots shotsOver(int n) {
        // Collects after every frame, so a projectile is caught if it is still listed at the end
        // of any frame.
        Shots shots;
        for (int k = 0; k < n; ++k) {
            run(1);
            collect<T>(shots);
        }
        return shots;
    }

    worldtest::ScopedGameState state;
    fixtures::ScopedClasses classes{kCoinLabel, {"CoinEft"}};
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    game::ObjManager objm;
    std::shared_ptr<enemytest::Soldier> soldier = std::make_shared<enemytest::Soldier>();

private:
    // Members are initialised before the constructor's body runs, so these hold the values from
    // before the fixture changes them.
    game::ImgAsset::Images savedImages_ = game::ImgAsset::ins().images;
    bool savedWin_ = DataManager::gameWin;
    int savedCoins_ = DataManager::coinNum;
    int savedKills_ = DataManager::killNum;
    int frames_ = 0;
};

// The footman at 600 faces the soldier at 400 and within 4 frames fires one SmallBlt leftwards.
TEST_F(FactoryEnemiesTest, AFootmanOnTheGroundShootsArmedBulletsAndDiesByFire) {
    const std::shared_ptr<game::Enimy> footman = objm.createFootman(marker(600));
    ASSERT_NE(footman, nullptr);
    run(4);
    ASSERT_TRUE(footman->attacking);
    ASSERT_EQ(objm._enmblt.size(), 1u);
    const auto bullet = std::dynamic_pointer_cast<game::SmallBlt>(objm._enmblt[0]);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->at, CastData::ins().eblt.data(0)["at"].number() + levelBonus() + footman->at);
    EXPECT_LT(bullet->vx, 0);

    // Two fire hits: the first kills, and the second, landing on the dead body, adds no more coins
    // or kills.
    DataManager::coinNum = 0;
    DataManager::killNum = 0;
    footman->hurt(1000, 3, -1);
    footman->hurt(1000, 3, -1);
    EXPECT_EQ(DataManager::coinNum, CastData::ins().enm.data(0)["coin"].toInt());
    EXPECT_EQ(DataManager::killNum, 1);
    // One frame later the body is gone from the enemy and body lists and its skin from the world.
    run(1);
    EXPECT_TRUE(objm._enms.empty());
    EXPECT_EQ(countOf<game::Footman>(objm._rigis), 0u);
    EXPECT_EQ(footman->skin->parent(), nullptr);
}

// The rocket is added to the enemy list, not to the projectiles, and its attack starts from enemy
// record 3 rather than a projectile record.
TEST_F(FactoryEnemiesTest, TheRocketTrooperLaunchesAnArmedRocketTheSoldierCanShoot) {
    objm.createRocketMan(marker(650));
    const auto trooper = objm._enms.back();
    run(4);
    ASSERT_EQ(objm._enms.size(), 2u);
    const auto rocket = std::dynamic_pointer_cast<game::RocketBlt>(objm._enms.back());
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->at, CastData::ins().enm.data(3)["at"].number() + levelBonus() + trooper->at);
}

// The heavy soldier at 150 stands behind the soldier. With atn set to 2, the loop waits up to 100
// frames for a second enemy, a RocketBlt.
TEST_F(FactoryEnemiesTest, TheHeavySoldiersRocketRunLaunchesOneRocketThenItBlowsUp) {
    const std::shared_ptr<game::BigFootMan> heavy = objm.createBitFootMan(marker(150));
    ASSERT_NE(heavy, nullptr);
    run(2);
    ASSERT_TRUE(heavy->attacking);
    heavy->atn = 2;
    int frames = 0;
    for (; frames < 100 && objm._enms.size() == 1; ++frames) run(1);
    ASSERT_EQ(objm._enms.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<game::RocketBlt>(objm._enms.back()), nullptr);

    // Once it is killed, it leaves the update list and two effects remain.
    heavy->hurt(1e6, 1, 1);
    run(1);
    EXPECT_EQ(countOf<game::BigFootMan>(objm._loopers), 0u);
    EXPECT_EQ(countOf<game::Effect>(objm._loopers), 2u);
}

// Neither kind is put in the body list, so both stay at their markers' places. All projectiles
// seen over 110 frames are kept, and each bullet is armed from projectile record 0 and the grenade
// from record 1.
TEST_F(FactoryEnemiesTest, StandingTroopsStayPutUnderTheWorldAndFireArmedShots) {
    objm.createThrower(marker(560));
    objm.createShootMan(marker(650));
    ASSERT_EQ(objm._enms.size(), 2u);
    const auto thrower = objm._enms[0];
    const auto gunner = objm._enms[1];
    // Every projectile fired, whether or not it is still flying.
    std::set<std::shared_ptr<game::EnmBlt>> fired;
    for (int frame = 0; frame < 110; ++frame) {
        run(1);
        fired.insert(objm._enmblt.begin(), objm._enmblt.end());
    }
    EXPECT_EQ(thrower->y, 372);
    EXPECT_EQ(gunner->x, 650);
    EXPECT_EQ(gunner->y, 372);
    EXPECT_TRUE(objm._rigis.empty());

    // Two bursts of three; one grenade, the next due after 148 frames.
    std::size_t bullets = 0;
    std::size_t grenades = 0;
    for (const auto& shot : fired) {
        if (std::dynamic_pointer_cast<game::SmallBlt>(shot)) {
            ++bullets;
            EXPECT_EQ(shot->at, CastData::ins().eblt.data(0)["at"].number() + levelBonus() + gunner->at);
        } else if (std::dynamic_pointer_cast<game::EnmGrenade>(shot)) {
            ++grenades;
            EXPECT_EQ(shot->at, CastData::ins().eblt.data(1)["at"].number() + levelBonus() + thrower->at);
        }
    }
    EXPECT_EQ(bullets, 6u);
    EXPECT_EQ(grenades, 1u);
}

// The shield is made first, so it sits ahead of its bearer in the enemy list. Its skin starts 19
// to the right of and 2 below the marker, at 669 and 374; after 4 frames the shield is 19 left of
// the bearer, who has turned towards the soldier.
TEST_F(FactoryEnemiesTest, AShieldBearersShieldGoesBeforeItAndOutlivesItBy60Frames) {
    objm.createShieldMan(marker(650));
    ASSERT_EQ(objm._enms.size(), 2u);
    const auto shield = std::dynamic_pointer_cast<game::EnmShield>(objm._enms[0]);
    const auto bearer = std::dynamic_pointer_cast<game::ShieldMan>(objm._enms[1]);
    ASSERT_NE(shield, nullptr);
    ASSERT_EQ(bearer->shield, shield);
    EXPECT_EQ(shield->skin->x(), 669) << "the shield's skin still stands where the shield was made";
    EXPECT_EQ(shield->skin->y(), 374);
    run(4);
    EXPECT_EQ(shield->x, bearer->x - 19);

    DataManager::coinNum = 0;
    // After the bearer's death the shield is marked dead on the next frame and the bearer pays
    // enemy record 4's coins. The shield stays in the world through 59 frames and leaves on the
    // 60th.
    bearer->hurt(1e6, 1, 1);
    run(1);
    EXPECT_TRUE(shield->die);
    EXPECT_EQ(countOf<game::ShieldMan>(objm._loopers), 0u);
    EXPECT_EQ(DataManager::coinNum, CastData::ins().enm.data(4)["coin"].toInt());
    run(58);
    EXPECT_EQ(countOf<game::EnmShield>(objm._loopers), 1u);
    run(1);
    EXPECT_TRUE(objm._enms.empty());
}

// Runs for up to 500 frames until the robot is gone. It hurts the soldier once, with record 10's
// attack plus the bonus, and leaves one effect behind.
TEST_F(FactoryEnemiesTest, ASmallRobotRunsAtTheSoldierAndBlowsUpBesideHim) {
    objm.createSmallRobot(marker(600));
    int frames = 0;
    for (; frames < 500 && countOf<game::SmallRobot>(objm._loopers) == 1; ++frames) run(1);
    EXPECT_EQ(countOf<game::SmallRobot>(objm._loopers), 0u);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, CastData::ins().enm.data(10)["at"].number() + levelBonus());
    EXPECT_EQ(countOf<game::Effect>(objm._loopers), 1u);
}

TEST_F(FactoryEnemiesTest, TheFirstBossEntersShootsAndBeatenWalksOffToWinTheLevel) {
    // The screen spans x 4200 to 5000, around the boss made at 4636.
    objm.screenRect = rt::Rectangle(4200, 0, 800, 480);
    soldier->x = 4300;
    objm.createBoss1(4636, 300);
    const auto boss = std::dynamic_pointer_cast<game::Boss1>(objm._enms.back());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->thp, CastData::ins().boss.data(0)["hp"].number());
    EXPECT_EQ(objm.cntBoss, boss);

    // The boss enters by walking left, at least 168 to below 4468, within 400 frames, and then
    // moves to step 1.
    for (int k = 0; k < 400 && boss->step == 0; ++k) run(1);
    ASSERT_EQ(boss->step, 1);
    EXPECT_LT(boss->x, 4468);

    // With cntAct at 4, shootPlayer fires directly. The shot is counted in the frame it first
    // appears, because it leaves quickly.
    boss->cntAct = 4;
    boss->shootPlayer();
    // Counted once made: it leaves the screen, and the world, within the 80 frames.
    std::size_t shots = 0;
    for (int k = 0; k < 80 && shots == 0; ++k) {
        run(1);
        shots = countOf<game::Boss1Blt>(objm._loopers);
    }
    ASSERT_EQ(shots, 1u);

    // Beaten, it walks right past 4667, leaves the world and clears cntBoss.
    ASSERT_TRUE(beatAndAwaitWin(*boss));
    EXPECT_GT(boss->x, 4667);
    EXPECT_EQ(countOf<game::Boss1>(objm._loopers), 0u);
    EXPECT_EQ(objm.cntBoss, nullptr);
}

TEST_F(FactoryEnemiesTest, ATankOnTheSoldiersFloorLocksTheScreenShellsAndUnloadsSoldiersThenUnlocksWhenDestroyed) {
    const rt::Rectangle level = objm.lvRect;
    objm.createTank(marker(700));
    const auto tank = std::dynamic_pointer_cast<game::EnmTank>(objm._enms.back());
    ASSERT_NE(tank, nullptr);
    // The tank moves from step 1 to step 2 within 300 frames, becomes the current boss and locks
    // the level to the screen.
    for (int k = 0; k < 300 && tank->step == 1; ++k) run(1);
    ASSERT_EQ(tank->step, 2);
    EXPECT_EQ(objm.cntBoss, tank);
    EXPECT_EQ(objm.lvRect, objm.screenRect);

    std::shared_ptr<game::EnmShell> shell;
    // Takes the first shell seen within 20 frames; it is armed from projectile record 4 and flies
    // left.
    for (int k = 0; k < 20 && !shell; ++k) {
        run(1);
        for (const auto& shot : objm._enmblt) {
            if (!shell) shell = std::dynamic_pointer_cast<game::EnmShell>(shot);
        }
    }
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->at, CastData::ins().eblt.data(4)["at"].number() + levelBonus() + tank->at);
    EXPECT_LT(shell->vx, 0);
    // Within the next 120 frames it has unloaded two foot soldiers into the body list.
    run(120);
    EXPECT_EQ(countOf<game::Footman>(objm._rigis), 2u);

    // After the kill, cntBoss is clear within 59 frames, but the level stays locked until the
    // 60th, when the saved bounds come back.
    tank->hurt(1e9, 1, 1);
    run(59);
    EXPECT_EQ(objm.cntBoss, nullptr);
    EXPECT_EQ(objm.lvRect, objm.screenRect);
    run(1);
    EXPECT_EQ(objm.lvRect, level);
}

TEST_F(FactoryEnemiesTest, AnAircraftsBombFallsToTheGroundAndBlowsUpThere) {
    objm.createAirplane(marker(600));
    // After 61 frames the aircraft has dropped one foot soldier and a bomb, both in the body list.
    run(61);
    ASSERT_EQ(countOf<game::Footman>(objm._rigis), 1u);
    std::shared_ptr<game::BaseObject> bomb;
    for (const auto& body : objm._rigis) {
        if (dynamic_cast<game::AirBomb*>(body.get())) bomb = body;
    }
    ASSERT_NE(bomb, nullptr);
    const auto inWorld = [&] { return std::find(objm._loopers.begin(), objm._loopers.end(), bomb) != objm._loopers.end(); };
    // The bomb leaves the world within 200 frames, below y 350 near the ground at 400, and sets
    // the small shake.
    for (int k = 0; k < 200 && inWorld(); ++k) run(1);
    EXPECT_FALSE(inWorld());
    EXPECT_GT(bomb->y, 350);
    EXPECT_TRUE(objm.smaleShaking);
}

TEST_F(FactoryEnemiesTest, ABodyWalkingIntoADrumStopsFlushAgainstIt) {
    // A body of the world pushed by blockers, as the soldier and the items are.
    auto body = std::make_shared<game::BaseObject>();
    body->baseInit(&objm);
    body->setRect(400, 372, 12, 28);
    body->rigiInit(&objm._land);
    objm._rigis.push_back(body);
    objm._beBlocker.push_back(body);
    objm._loopers.push_back(body);
    objm.createDrum(marker(460));
    double rightmost = body->x;
    // Pushed right at 3 a frame for 60 frames, the body never gets past 427 and ends there, with
    // its right edge at 439, 21 short of the drum's centre at 460.
    for (int frame = 0; frame < 60; ++frame) {
        body->vx = 3;
        run(1);
        rightmost = std::max(rightmost, body->x);
    }
    EXPECT_EQ(rightmost, 427);
    EXPECT_EQ(body->x, 427);
}

TEST_F(FactoryEnemiesTest, AMirroredBunkerMarkerGivesABunkerThatShootsLeft) {
    auto bunkerMarker = marker(500);
    // A mirrored marker gives a bunker whose single projectile, after 90 frames, starts left of
    // 500 and flies left.
    bunkerMarker->setScaleX(-1);
    objm.createBunker(bunkerMarker);
    run(90);
    ASSERT_EQ(objm._enmblt.size(), 1u);
    EXPECT_LT(objm._enmblt[0]->vx, 0);
    EXPECT_LT(objm._enmblt[0]->x, 500);
}

TEST_F(FactoryEnemiesTest, TheSecondBossEntersFightsWithBulletsAndShellsAndBeatenWalksOffToWin) {
    // Level 2, with the level locked to the screen from 7800 to 8600.
    DataManager::lvNum = 2;
    objm.screenRect = rt::Rectangle(7800, 0, 800, 480);
    objm.lvRect = objm.screenRect;
    soldier->x = 7900;
    objm.createBoss2(8295, 163);
    const auto boss = std::dynamic_pointer_cast<game::Boss2>(objm._enms.back());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(objm.cntBoss, boss);

    // Within 400 frames the boss enters past 8145 and comes to rest with its bottom within 1 of
    // the ground at 400.
    for (int k = 0; k < 400 && boss->step == 0; ++k) run(1);
    ASSERT_EQ(boss->step, 1);
    EXPECT_LT(boss->x, 8145);
    EXPECT_NEAR(boss->bottom(), 400, 1);

    // Two runs of 4000 frames each must show at least one bullet and then at least one shell.
    EXPECT_FALSE(shotsOver<game::SmallBlt>(4000).empty());
    EXPECT_FALSE(shotsOver<game::EnmShell>(4000).empty());
    ASSERT_TRUE(beatAndAwaitWin(*boss));
    // Beaten, it walks right past its starting x of 8295 and clears cntBoss.
    EXPECT_GT(boss->x, 8295);
    EXPECT_EQ(countOf<game::Boss2>(objm._loopers), 0u);
    EXPECT_EQ(objm.cntBoss, nullptr);
}

TEST_F(FactoryEnemiesTest, TheThirdBossFliesInFightsInsideTheLockedScreenAndBeatenFliesOffToWin) {
    DataManager::lvNum = 4;
    // Level 4, with the level locked to a screen from x 3500 to 4300 and y 700 to 1180.
    objm.screenRect = rt::Rectangle(3500, 700, 800, 480);
    objm.lvRect = objm.screenRect;
    soldier->x = 3600;
    soldier->y = 1100;
    objm.createBoss3(3779, 939);
    const auto boss = std::dynamic_pointer_cast<game::Boss3>(objm._enms.back());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(objm.cntBoss, boss);
    // The boss is not in the body list, so it does not fall.
    EXPECT_EQ(countOf<game::Boss3>(objm._rigis), 0u);

    run(1);
    ASSERT_EQ(boss->step, 1);
    std::set<std::int32_t> actions;
    Shots shots;
    // Over 4000 frames, all five action values must appear and at least one Boss1Blt must be
    // fired.
    for (int k = 0; k < 4000; ++k) {
        run(1);
        collect<game::Boss1Blt>(shots);
        actions.insert(boss->cntAct);
        // A rush turns at the screen's edges, so it strays at most one step past them.
        if (!boss->rushing) continue;
        ASSERT_GT(boss->left(), 3500 - 8);
        ASSERT_LT(boss->right(), 4300 + 8);
        ASSERT_GT(boss->top(), 700 - 8);
        ASSERT_LT(boss->bottom(), 1180 + 8);
    }
    EXPECT_EQ(actions.size(), 5u);
    EXPECT_FALSE(shots.empty());

    ASSERT_TRUE(beatAndAwaitWin(*boss));
    // Beaten, it leaves past x 3900 and clears cntBoss.
    EXPECT_GT(boss->x, 3900);
    EXPECT_EQ(countOf<game::Boss3>(objm._loopers), 0u);
    EXPECT_EQ(objm.cntBoss, nullptr);
}

}  // namespace
