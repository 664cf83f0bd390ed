#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScopedImages.h"
#include "fixtures/SoldierFixture.h"
#include "game/CastData.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Effect.h"
#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace {

using game::CastData;

// The real factory and play services: the soldier of a "Plr" marker fires
// the last shell of his shotgun.
TEST(PlayerInWorldTest, TheFactorysSoldierFiresARealGunFromItsMuzzle) {
    worldtest::ScopedGameState state;
    game::DataManager::gunAble.fill(true);
    const fixtures::ScopedClasses clip = soldiertest::shippedSoldierClip();
    const fixtures::ScopedImages images({"bltImg1", "eftImg1", "eftImg3"}, 2);
    game::KeyState::ins().resetKey();
    const auto world = std::make_shared<rt::MovieClip>();
    world->setX(-120);  // the camera has moved on
    game::ObjManager objm;
    objm.init(world, nullptr, nullptr, nullptr);
    objm.lvRect = rt::Rectangle(0, 0, 4000, 800);
    const auto marker = std::make_shared<rt::MovieClip>();
    marker->setX(300);
    marker->setY(372);

    objm.createPlayer(marker);
    ASSERT_EQ(objm._ps.size(), 1U);
    const std::shared_ptr<game::Player> soldier = objm._ps[0];
    const rt::MovieClipPtr arm = soldiertest::partOf(*soldier->_mcImg, "arm");
    const rt::MovieClipPtr gun = soldiertest::partOf(*arm, "gun");
    objm.setGunTo(4);
    EXPECT_EQ(gun->currentFrame(), 4) << "the shotgun in his hands";
    const std::shared_ptr<game::BaseGun> shotgun = objm.cntGun;
    shotgun->cblt = 1;
    const double reach = arm->x() + gun->x() + soldiertest::partOf(*gun, "hole")->x();
    const double rise = arm->y() + gun->y() + soldiertest::partOf(*gun, "hole")->y();
    const double restX = arm->x();

    game::KeyState::ins().keydown(game::KeyInfo(74, 0));
    objm.loopAction();
    game::KeyState::ins().resetKey();

    ASSERT_EQ(objm._bullets.size(), 7U);
    // The last shell: the pistol became current before the pellets were made.
    const double attack = CastData::ins().blt.data(0)["at"].number() + CastData::ins().gun.data(0)["at"].number();
    for (const auto& pellet : objm._bullets) EXPECT_EQ(pellet->at, attack);
    EXPECT_EQ(objm.cntGun->id, 1);
    EXPECT_EQ(gun->currentFrame(), 1);
    EXPECT_EQ(shotgun->cblt, 0);
    EXPECT_TRUE(shotgun->reloading);
    EXPECT_EQ(arm->x(), restX + 2) << "the recoil";

    std::shared_ptr<game::Effect> flash;
    for (const auto& object : objm._loopers)
        if (auto effect = std::dynamic_pointer_cast<game::Effect>(object)) flash = effect;
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->id, 3);
    // The skin faces right, mirrored: the muzzle is ahead on his right, in world coordinates.
    EXPECT_NEAR(flash->x, 300 - reach, 1e-9);
    EXPECT_NEAR(flash->y, 372 + rise, 1e-9);
}

}  // namespace
