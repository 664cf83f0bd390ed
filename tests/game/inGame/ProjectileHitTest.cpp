/*
 * Checks that projectiles made through the ObjManager factory methods damage, kill or stop on
 * enemies and the soldier while ObjManager::loopAction runs, and that the results show up as
 * effects, sounds, coin and kill counts and screen shake. The fixture builds a world with one
 * floor strip and a soldier. effectsOf and soundsNamed then count what a hit left behind in the
 * world's loopers and in the mixer's play log. step drives the frames, so each test makes its
 * objects, steps, and reads the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "fixtures/ScopedImages.h"
#include "fixtures/WorldFixture.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Effect.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"
#include "game/inGame/inGameObjs/bullets/GravBullet.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/enimys/FireMan.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "game/tools/KeyState.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/media/Mixer.h"

// Projectiles made by the factory hitting targets made by the factory, in the
// world's own update pass.
namespace {

using game::DataManager;

// Keys given to the ScopedImages fixture for each test, covering the bullets, enemies and effects
// these tests make.
const std::vector<std::string> kImageKeys{
    "bltImg1",   "bltImg2",   "ebltImg1",  "ebltImg6",  "footmanImg", "eftImg1",   "eftImg4",
    "eftImg6",   "eftImg7",   "eftImg101", "eftImg102", "eftImg103",  "eftImg104", "eftImg105",
    "eftImg106", "eftImg107", "shieldManImg", "shieldImg", "fireManImg", "bltImg4",
};

class ProjectileHitTest : public ::testing::Test {
protected:
    ProjectileHitTest() {
        // Sounds are loaded before the play log is cleared, so soundsNamed counts only what a test
        // itself plays.
        rt::SoundLibrary::loadShipped();
        rt::Mixer::shared()->clearPlayLog();
        // Clears held keys so the soldier gets no input during the test.
        game::KeyState::ins().resetKey();
        objm.init(world, nullptr, nullptr, nullptr);
        // A level far larger than any position used here.
        objm.lvRect = rt::Rectangle(0, 0, 10000, 2000);
        objm._land.land1.push_back(game::Rect(400, 300, 400, 20));
        // The soldier is the only player, so it is the first entry of _ps.
        objm.createPlayer(markerAt(100, 250));
        soldier = objm._ps[0];
    }

    static rt::MovieClipPtr markerAt(double x, double y) {
        auto marker = std::make_shared<rt::MovieClip>();
        marker->setX(x);
        marker->setY(y);
        return marker;
    }

    // Effects of that id now in the world.
    int effectsOf(int id) const {
        int count = 0;
        for (const auto& looper : objm._loopers) {
            const auto* effect = dynamic_cast<const game::Effect*>(looper.get());
            // A bool adds as 0 or 1, so only Effects with a matching id are counted.
            count += effect && effect->id == id;
        }
        return count;
    }

    int soundsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& record : rt::Mixer::shared()->playLog()) count += record.sound == name;
        return count;
    }

    // One call of loopAction is one game frame.
    void step(int frames = 1) {
        for (int k = 0; k < frames; ++k) objm.loopAction();
    }

    worldtest::ScopedGameState state;
    content::ShippedClasses shipped{{"PlrImg", "CoinEft"}};
    fixtures::ScopedImages images{kImageKeys, 4};
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    game::ObjManager objm;
    std::shared_ptr<game::Player> soldier;
};

TEST_F(ProjectileHitTest, APistolBulletHurtsAFootmanByItsAttackAndTheGunsAndEndsInAnImpact) {
    const auto footman = objm.createFootman(markerAt(400, 250));
    // One frame first so the footman is activated before anything can hit it.
    step();
    ASSERT_TRUE(footman->activated);
    const double health = footman->hp;
    // The bullet starts 20 px left of the footman at angle 0, so it reaches the footman on the
    // next frame.
    objm.createBullet1(footman->x - 20, footman->y, 0);
    const std::shared_ptr<game::BaseBullet> bullet = objm._bullets.back();
    step();
    // The loss is exactly the bullet's at, read from the bullet after it is made.
    EXPECT_DOUBLE_EQ(footman->hp, health - bullet->at);
    EXPECT_TRUE(bullet->die && bullet->explode);
    // The impact effect (id 4) appears one frame after the bullet is marked to die and explode,
    // and by then the bullet has left _bullets.
    step();
    EXPECT_EQ(effectsOf(4), 1);
    EXPECT_TRUE(objm._bullets.empty());
}

TEST_F(ProjectileHitTest, AShellKillingAFootmanBurstsIntoFragmentsShakesTheScreenAndPaysItsCoinsOnce) {
    const auto footman = objm.createFootman(markerAt(400, 250));
    // One hit point, so the shell's hit is surely fatal.
    footman->hp = 1;
    step();
    // Counts are read after the first step, so only the kill adds to them.
    const int coins = DataManager::coinNum;
    const int kills = DataManager::killNum;
    objm.createGrenadeBullet(footman->x - 25, footman->y, 0);
    step(2);
    EXPECT_TRUE(footman->die);
    EXPECT_EQ(DataManager::coinNum, coins + footman->coin);
    EXPECT_EQ(DataManager::killNum, kills + 1);
    // After two frames the shell is gone and only its 37 fragments remain, each a gravity bullet
    // at half scale.
    ASSERT_EQ(objm._bullets.size(), 37u);
    for (const auto& fragment : objm._bullets) {
        ASSERT_NE(dynamic_cast<const game::GravBullet*>(fragment.get()), nullptr);
        EXPECT_EQ(fragment->skin->scaleX(), 0.5);
    }
    EXPECT_EQ(effectsOf(6), 1);
    EXPECT_TRUE(objm.scrShaking);
    EXPECT_EQ(soundsNamed("Boom2Snd"), 1);

    // Twenty more frames must not pay the coins or count the kill again.
    step(20);
    EXPECT_EQ(DataManager::coinNum, coins + footman->coin);
    EXPECT_EQ(DataManager::killNum, kills + 1);
}

// The rocket comes after the bullets in the walk, so its next update, which
// sounds and removes it, comes in the same frame.
TEST_F(ProjectileHitTest, TwoBulletsOnARocketShootItDownOnceWithOneBlastItsCoinsAndItsSound) {
    const auto rocket = objm.createEnmRocket(500, 200, 0);
    rocket->coin = 5;
    step();
    ASSERT_TRUE(rocket->activated);
    const int coins = DataManager::coinNum;
    const int kills = DataManager::killNum;
    objm.createBullet2(rocket->x - 10, rocket->y, 0);
    objm.createBullet2(rocket->x - 12, rocket->y, 0);
    step();
    EXPECT_TRUE(rocket->die);
    EXPECT_TRUE(objm._enms.empty());
    EXPECT_EQ(effectsOf(7), 1);
    EXPECT_TRUE(objm.smaleShaking);
    EXPECT_EQ(DataManager::coinNum, coins + 5);
    EXPECT_EQ(DataManager::killNum, kills + 1);
    EXPECT_EQ(soundsNamed("BoomSnd3"), 1);
    ASSERT_EQ(objm._bullets.size(), 2u);
    // Both bullets stay in the list, and only one of them is marked to explode.
    EXPECT_NE(objm._bullets[0]->explode, objm._bullets[1]->explode);
}

// The shield is held just before the bearer's chest, so a shot from the
// front meets its box first and ends there.
TEST_F(ProjectileHitTest, AShotFromTheFrontStopsOnTheShieldOneFromBehindHitsTheBearer) {
    objm.createShieldMan(markerAt(300, 250));
    // createShieldMan adds two enemies: the shield first, then its bearer.
    ASSERT_EQ(objm._enms.size(), 2u);
    const std::shared_ptr<game::Enimy> shield = objm._enms[0];
    const std::shared_ptr<game::Enimy> bearer = objm._enms[1];
    step(2);
    // After two frames the shield sits 19 px left of the bearer, between it and a shot from the
    // left.
    ASSERT_EQ(shield->x, bearer->x - 19);
    const double shieldHealth = shield->hp;
    const double bearerHealth = bearer->hp;

    objm.createBullet1(shield->x - 30, shield->y, 0);
    step(3);
    EXPECT_LT(shield->hp, shieldHealth);
    EXPECT_EQ(bearer->hp, bearerHealth);

    // From 40 px right of the bearer with an angle of about pi, the shot travels leftwards into
    // the bearer's back.
    objm.createBullet1(bearer->x + 40, bearer->y, 3.141594);
    step(3);
    EXPECT_LT(bearer->hp, bearerHealth);
}

TEST_F(ProjectileHitTest, FlamesPassAFlameTrooperByAShellBlowsItUpAtOnce) {
    objm.createFireMan(markerAt(400, 250));
    const std::shared_ptr<game::Enimy> trooper = objm._enms.back();
    const auto footman = objm.createFootman(markerAt(420, 250));
    step();
    const double health = trooper->hp;
    objm.createBullet3(trooper->x - 10, trooper->y, 0);
    // The flame leaves the trooper's health unchanged and does not set saving, yet it still
    // reaches the footman 20 px behind.
    step(6);
    EXPECT_EQ(trooper->hp, health);
    EXPECT_FALSE(trooper->saving);
    EXPECT_LT(footman->hp, footman->thp);

    trooper->hp = 1;
    // The footman is moved away so only the trooper is in the shell's reach.
    footman->x = 900;
    objm.createGrenadeBullet(trooper->x - 25, trooper->y, 0);
    step(2);
    ASSERT_TRUE(trooper->exploded);
    EXPECT_EQ(std::count(objm._enms.begin(), objm._enms.end(), trooper), 0);
    EXPECT_EQ(effectsOf(107), 1);
}

TEST_F(ProjectileHitTest, AnEnemyBulletHurtsTheSoldierAndEndsInAnImpact) {
    step(30);
    const double health = soldier->hp;
    // An enemy bullet 30 px right of the soldier, aimed back at it with an angle of about pi.
    objm.createEblt1(soldier->x + 30, soldier->y, 3.141594);
    step(5);
    EXPECT_LT(soldier->hp, health);
    EXPECT_TRUE(objm._enmblt.empty());
    EXPECT_EQ(effectsOf(4), 1);
}

}  // namespace
