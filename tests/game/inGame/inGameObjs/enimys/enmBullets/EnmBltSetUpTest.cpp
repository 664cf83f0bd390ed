/*
 * Checks how each enemy bullet kind starts out: bltInit copies id, attack and speed from its
 * record and adds a per-level attack bonus, resetBullet places and aims a shot, and constructors
 * give each kind its own defaults. The fixture's made() builds a bullet in the same call order
 * used for every kind here, so all of them share one record: id 4, at 30, spd 5, dmgWid 12.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fixtures/WorldFixture.h"
#include "game/CastData.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmGrenade.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmShell.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/FireBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/GhostFire.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/MortarBlt.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"

namespace {

using game::DataManager;

// Makes GhostFire's fric public so the defaults test can read it.
class OpenGhostFire : public game::GhostFire {
public:
    using GhostFire::fric;
};

class EnmBltSetUpTest : public worldtest::WorldTest {
protected:
    // Set up in the factory's order: the record before the box.
    template <class Kind>
    std::shared_ptr<Kind> made() {
        // bltInit runs before setRect and setImg, so the record's values are in place before the
        // box and frames are set.
        auto blt = std::make_shared<Kind>();
        blt->baseInit(&objm);
        blt->bltInit(&objm._ps, worldtest::record("<data><id>4</id><at>30</at><spd>5</spd><dmgWid>12</dmgWid></data>"));
        blt->setRect(0, 0, 2, 2);
        blt->setImg(worldtest::framesOf(2), world);
        blt->addToCtn(world);
        return blt;
    }
};

TEST_F(EnmBltSetUpTest, BltInitAddsTheLevelBonusAndResetBulletLeavesTheSkinsLook) {
    DataManager::lvNum = 9;
    auto shot = made<game::SmallBlt>();
    EXPECT_EQ(shot->id, 4);
    // With lvNum 9 the attack is the record's 30 plus nine times the cast table's lvAtAdd.
    EXPECT_EQ(shot->at, 30 + 9 * game::CastData::ins().other["lvAtAdd"].number());
    EXPECT_EQ(shot->spd, 5);
    EXPECT_EQ(shot->ps, &objm._ps);

    shot->skin->setScaleX(0.3);
    // An angle of pi at speed 5 gives velocity (cos pi, sin pi) * 5, so vx is -5 and vy is only
    // near zero. The skin moves to x 70 but keeps its scaleX of 0.3 and stays unrotated.
    shot->resetBullet(70, 80, std::acos(-1.0));
    EXPECT_DOUBLE_EQ(shot->vx, -5);
    EXPECT_NEAR(shot->vy, 0, 1e-12);
    EXPECT_EQ(shot->skin->x(), 70);
    EXPECT_EQ(shot->skin->scaleX(), 0.3);
    EXPECT_EQ(shot->skin->rotation(), 0);

    auto shell = made<game::EnmShell>();
    // Unlike SmallBlt, EnmShell turns its skin to the shot's angle in degrees. The expected value
    // sits just above 90, and the 1e-7 tolerance holds the result to that exact value rather than
    // to 90.
    shell->resetBullet(0, 0, std::acos(-1.0) / 2);
    EXPECT_NEAR(shell->skin->rotation(), 90.0000008, 1e-7);
}

TEST_F(EnmBltSetUpTest, TheKindsStartWithTheirOwnDefaults) {
    EXPECT_EQ(made<game::FireBlt>()->skin->scaleY(), 0.3);
    // Each kind's constructor sets these values alone, with no record and no world: MortarBlt's
    // gravity, GhostFire's friction, starting vx and 600-frame life, and EnmGrenade's 180-frame
    // fuse.
    EXPECT_EQ(game::MortarBlt().grav, 0.05);
    const OpenGhostFire ghost;
    EXPECT_EQ(ghost.fric, 0.95);
    EXPECT_EQ(ghost.vx, 0.8);
    EXPECT_EQ(ghost.lc.tt, 600);
    const game::EnmGrenade grenade;
    // The grenade's damage box half-width comes from eblt record 1's dmgWid, not from a record
    // passed in.
    EXPECT_EQ(grenade.dmgRec.hw, game::CastData::ins().eblt.data(1)["dmgWid"].number());
    EXPECT_EQ(grenade.lctr.tt, 180);
}

TEST_F(EnmBltSetUpTest, TheBeamLiesFromTheMuzzle640PixelsAlongItsAngleAsThickAsItsRecordSays) {
    auto beam = made<game::ElecLight>();
    // Aimed at angle 0 from (100, 50), the beam runs from x 100 to 740, so its box is centred at x
    // 420. The points show it reaches y 61 but not y 63, and covers neither x 99 nor x 741.
    beam->resetBullet(100, 50, 0);
    EXPECT_EQ(beam->bd.x, 420);
    EXPECT_TRUE(beam->bd.hitTestPoint(739, 61));
    EXPECT_FALSE(beam->bd.hitTestPoint(739, 63));
    EXPECT_FALSE(beam->bd.hitTestPoint(99, 50));
    EXPECT_FALSE(beam->bd.hitTestPoint(741, 50));

    beam->resetBullet(100, 50, std::acos(-1.0) / 2);
    // At pi/2 the beam hangs straight down from the muzzle, with its centre 320 below it at y 370.
    // The box and the skin get the same rotation, and at y 600 the beam covers x 105 but not x
    // 140.
    EXPECT_NEAR(beam->bd.y, 370, 1e-9);
    EXPECT_NEAR(beam->bd.rotation(), 90.0000008, 1e-7);
    EXPECT_NEAR(beam->skin->rotation(), beam->bd.rotation(), 1e-9);
    EXPECT_TRUE(beam->bd.hitTestPoint(105, 600));
    EXPECT_FALSE(beam->bd.hitTestPoint(140, 600));
}

}  // namespace
