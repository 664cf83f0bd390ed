/*
 * Checks how bullets are built before they fly. Each kind's constructor copies at and spd from its
 * own record of the shared blt table. bulletInit then sets id, at and spd from a given record and
 * keeps a pointer to the enemy list, and setImg puts the skin into a container. resetBullet
 * restarts a used bullet from a point and an angle. The last case covers BltCreator, the pool that
 * parks returned bullets off screen and hands them back in the order they arrived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "fixtures/WorldFixture.h"
#include "game/CastData.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/bullets/BltCreator.h"
#include "game/inGame/inGameObjs/bullets/BoomBullet.h"
#include "game/inGame/inGameObjs/bullets/Bullet1.h"
#include "game/inGame/inGameObjs/bullets/Bullet2.h"
#include "game/inGame/inGameObjs/bullets/Bullet3.h"
#include "game/inGame/inGameObjs/bullets/GravBullet.h"
#include "game/inGame/inGameObjs/bullets/HandGrenade.h"
#include "game/inGame/inGameObjs/bullets/LazerBullet.h"
#include "game/inGame/inGameObjs/bullets/RocketBullet.h"
#include "game/inGame/inGameObjs/enimys/Footman.h"
#include "runtime/core/Number.h"
#include "runtime/core/Random.h"

namespace {

using game::BaseBullet;

// Widens access to the protected _img so the frame a kind chose can be read.
template <class Kind>
class Open : public Kind {
public:
    using Kind::_img;
};

class BulletSetUpTest : public worldtest::WorldTest {
protected:
    // Made and set up as the factory does, with the soldier's enemy list.
    template <class Kind>
    std::shared_ptr<Open<Kind>> made(std::size_t recordIndex) {
        auto bullet = std::make_shared<Open<Kind>>();
        bullet->baseInit(&objm);
        bullet->setRect(0, 0, 5, 5);
        bullet->setImg(worldtest::framesOf(4), world);
        bullet->bulletInit(&objm._enms, game::CastData::ins().blt.data(recordIndex));
        return bullet;
    }
};

struct KindCase {
    std::function<std::shared_ptr<BaseBullet>()> make;
    std::size_t record;
    std::string name;
};

// Records 0 to 7 map one to one onto the eight kinds. The first three carry their own names and
// the rest share one name; construction alone sets at and spd, and explode starts false.
TEST_F(BulletSetUpTest, EachKindStartsWithTheAttackAndSpeedOfItsOwnRecord) {
    const KindCase cases[] = {
        {[] { return std::make_shared<game::Bullet1>(); }, 0, "blt1"},
        {[] { return std::make_shared<game::Bullet2>(); }, 1, "blt2"},
        {[] { return std::make_shared<game::Bullet3>(); }, 2, "blt3"},
        {[] { return std::make_shared<game::RocketBullet>(); }, 3, "dfname"},
        {[] { return std::make_shared<game::LazerBullet>(); }, 4, "dfname"},
        {[] { return std::make_shared<game::BoomBullet>(); }, 5, "dfname"},
        {[] { return std::make_shared<game::GravBullet>(); }, 6, "dfname"},
        {[] { return std::make_shared<game::HandGrenade>(); }, 7, "dfname"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.record);
        const rt::XmlNode record = game::CastData::ins().blt.data(c.record);
        const std::shared_ptr<BaseBullet> bullet = c.make();
        EXPECT_EQ(bullet->at, record["at"].number());
        EXPECT_EQ(bullet->spd, record["spd"].number());
        EXPECT_EQ(bullet->name, c.name);
        EXPECT_FALSE(bullet->explode);
    }
    // Blast sizes come from dmgWid: the shell puts it in the half width, the grenade in the half
    // height. The grenade's lctr counts 180, the number of frames its fuse lasts in the explosive
    // cases.
    const game::BoomBullet shell;
    EXPECT_EQ(shell.dmgRec.hw, game::CastData::ins().blt.data(5)["dmgWid"].number());
    const game::HandGrenade grenade;
    EXPECT_EQ(grenade.dmgRec.hh, game::CastData::ins().blt.data(7)["dmgWid"].number());
    EXPECT_EQ(grenade.lctr.tt, 180);
}

// enms stores the address of objm._enms, so an enemy pushed after init is seen through it.
TEST_F(BulletSetUpTest, BulletInitTakesTheRecordAndKeepsTheLiveEnemyList) {
    auto bullet = std::make_shared<game::Bullet1>();
    bullet->bulletInit(&objm._enms, worldtest::record("<data><id>3</id><at>7.5</at><spd>9</spd></data>"));
    EXPECT_EQ(bullet->id, 3);
    EXPECT_EQ(bullet->at, 7.5);
    EXPECT_EQ(bullet->spd, 9);
    objm._enms.push_back(std::make_shared<game::Footman>());
    EXPECT_EQ(bullet->enms->size(), 1u);
}

TEST_F(BulletSetUpTest, SetImgPutsTheSkinOnTopAndResetBulletRestartsItAlongTheAngle) {
    // A sprite already in the world takes index 0, so finding the skin at index 1 shows setImg
    // adds it last, on top.
    world->addChild(std::make_shared<rt::Sprite>());
    auto bullet = made<game::Bullet1>(0);
    EXPECT_EQ(world->getChildAt(1), bullet->skin);

    bullet->spd = 10;
    bullet->die = bullet->explode = true;
    bullet->skin->setScaleX(0.5);
    bullet->skin->setAlpha(0.2);
    bullet->skin->setRotation(30);
    // atan2(3, 4) has cosine 0.8 and sine 0.6, so speed 10 gives vx 8 and vy 6. The same call puts
    // the skin at the start point and resets the scale, alpha, rotation, die and explode left from
    // an earlier flight.
    bullet->resetBullet(40, 60, std::atan2(3, 4));
    EXPECT_DOUBLE_EQ(bullet->vx, 8);
    EXPECT_DOUBLE_EQ(bullet->vy, 6);
    EXPECT_EQ(bullet->skin->x(), 40);
    EXPECT_EQ(bullet->skin->y(), 60);
    EXPECT_EQ(bullet->skin->scaleX(), 1);
    EXPECT_EQ(bullet->skin->alpha(), 1);
    EXPECT_EQ(bullet->skin->rotation(), 0);
    EXPECT_FALSE(bullet->die || bullet->explode);
}

TEST_F(BulletSetUpTest, TheTurnedKindsFaceTheirFlightAndKeepTheirAngle) {
    // Straight down is pi / 2. Bullet2, LazerBullet and RocketBullet keep rad and turn the skin to
    // it in degrees; the conversion factor yields 90.0000008 rather than exactly 90, hence the
    // near checks.
    const double down = std::acos(-1.0) / 2;
    auto smg = made<game::Bullet2>(1);
    smg->resetBullet(0, 0, down);
    EXPECT_EQ(smg->rad, down);
    EXPECT_NEAR(smg->skin->rotation(), 90.0000008, 1e-7);

    auto ray = made<game::LazerBullet>(4);
    ray->spd = 1;
    ray->resetBullet(0, 0, down);
    EXPECT_EQ(ray->rad, down);
    EXPECT_NEAR(ray->skin->rotation(), 90.0000008, 1e-7);

    auto round = made<game::RocketBullet>(3);
    round->resetBullet(0, 0, down);
    EXPECT_NEAR(round->skin->rotation(), 90.0000008, 1e-7);
    EXPECT_EQ(round->skin->scaleX(), 1);
}

// Seeding 11, drawing once and seeding 11 again predicts the draw made inside setup. The flame's
// start frame is the draw times 4 cut to an unsigned integer, with 0 replaced by 1; for example, a
// draw of 0.6 gives frame 2, and any draw below 0.25 gives 1.
TEST_F(BulletSetUpTest, AFlameStartsOnAFrameOfTheSeededSourceAndAFragmentAtHalfSize) {
    rt::Random::instance().seed(11);
    const double draw = rt::Random::instance().next();
    rt::Random::instance().seed(11);
    auto flame = made<game::Bullet3>(2);
    const std::uint32_t expected = rt::toUint(draw * 4);
    EXPECT_EQ(flame->_img->currentFrame(), expected == 0 ? 1u : expected);
    // resetBullet also clears cl.
    flame->cl = 7;
    flame->resetBullet(0, 0, 0);
    EXPECT_EQ(flame->cl, 0);

    // GravBullet halves its skin in both directions at setup.
    auto fragment = made<game::GravBullet>(6);
    EXPECT_EQ(fragment->skin->scaleX(), 0.5);
    EXPECT_EQ(fragment->skin->scaleY(), 0.5);
}

// An empty pool returns nullptr. recycleBullet moves the skin to (-200, -200) and queues the
// bullet, and getBullet returns bullets first in, first out until the pool is empty again. A
// default pool is named noname.
TEST(BltCreatorTest, APoolHandsBackItsBulletsFirstInFirstOutAndParksThem) {
    game::BltCreator pool("blt1");
    EXPECT_EQ(pool.name, "blt1");
    EXPECT_EQ(game::BltCreator().name, "noname");
    EXPECT_EQ(pool.getBullet(), nullptr);

    auto first = std::make_shared<game::Bullet1>();
    first->setImg(worldtest::framesOf(1), std::make_shared<rt::Sprite>());
    auto second = std::make_shared<game::Bullet1>();
    pool.recycleBullet(first);
    pool.recycleBullet(second);
    EXPECT_EQ(first->skin->x(), -200);
    EXPECT_EQ(first->skin->y(), -200);
    EXPECT_EQ(pool.getBullet(), first);
    EXPECT_EQ(pool.getBullet(), second);
    EXPECT_EQ(pool.getBullet(), nullptr);
}

}  // namespace
