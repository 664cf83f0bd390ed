/*
 * Tests the beam on its own, built as the factory builds it. It hurts the soldier only while his
 * centre lies within 12 pixels of the beam's line and 0 to 640 pixels along it from the muzzle. It
 * stays put whatever its record speed, hurts on 14 frames, and the world removes it on the 15th
 * update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/CastData.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"

namespace {

constexpr double kHalfThickness = 12;

class ElecLightTest : public enemytest::EnemyTest {
protected:
    // A beam made as the factory makes it, from a record of speed `speed`.
    std::shared_ptr<game::ElecLight> beam(double x, double y, double degrees, double speed = 0) {
        auto made = std::make_shared<game::ElecLight>();
        made->baseInit(&objm);
        // dmgWid 12 in the record matches the half-thickness the cases below find.
        made->bltInit(&objm._ps, worldtest::record("<data><id>7</id><at>30</at><spd>" + std::to_string(speed) +
                                                   "</spd><dmgWid>12</dmgWid></data>"));
        made->setRect(x, y, 21, 21);
        made->setImg(worldtest::framesOf(4), world);
        // The angle is given in degrees and converted to radians here.
        made->resetBullet(x, y, degrees * 0.0174533);
        made->addToCtn(world);
        objm._loopers.push_back(made);
        // Listing it in both the update list and the projectile list lets run() update it and
        // later remove it from both.
        objm._enmblt.push_back(made);
        return made;
    }
};

// The soldier's centre `along` pixels down the beam from the muzzle and
// `aside` pixels to its side; his box always overlaps the beam.
TEST_F(ElecLightTest, OnlyTheSoldiersCentreInsideTheBeamCounts) {
    struct Case {
        double degrees;
        double along;
        double aside;
        bool hurts;
    };
    // The edges are probed half a pixel either side. 639.5 along hurts but 640.5 doesn't, and 11.5
    // aside hurts but 12.5 doesn't. A point 0.5 behind the muzzle doesn't hurt.
    const Case cases[] = {
        {0, 639.5, 11.5, true},    {0, 640.5, 0, false},     {0, 300, 12.5, false}, {0, 300, 30, false},
        {0, -0.5, 0, false},       {90, 639.5, -11.5, true}, {90, 300, 12.5, false}, {90, 640.5, 0, false},
        {-135, 639.5, 11.5, true}, {-135, 0.5, -11.5, true}, {-135, 300, 12.5, false}, {-135, 640.5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << "° " << c.along << " along, " << c.aside << " aside");
        const double angle = c.degrees * 0.0174533;
        // This rotates (along, aside) by the beam's angle. At 90 degrees x is 500 - aside and y is
        // 500 + along.
        soldier->x = 500 + std::cos(angle) * c.along - std::sin(angle) * c.aside;
        soldier->y = 500 + std::sin(angle) * c.along + std::cos(angle) * c.aside;
        soldier->hits.clear();
        auto b = beam(500, 500, c.degrees);
        b->loopAction();
        ASSERT_EQ(soldier->hits.size(), c.hurts ? 1u : 0u);
        if (c.hurts) {
            EXPECT_EQ(soldier->hits[0].damage, b->at);
            EXPECT_EQ(soldier->hits[0].type, 7);
            EXPECT_EQ(soldier->hits[0].direction, 1);
        }
        objm.distoryObj(*b);
    }
}

TEST_F(ElecLightTest, ItHurtsOnFourteenFramesStandingStillWhateverItsSpeedAndGoesOnTheFifteenth) {
    soldier->x = 700;
    soldier->y = 500;
    auto b = beam(500, 500, 0, 5);
    const double boxX = b->bd.x;
    for (int k = 1; k <= 14; ++k) {
        ASSERT_FALSE(b->die) << k;
        run(1);
    }
    // After the 14th update die is set, but the beam stays listed until the next update removes it
    // without another hit.
    EXPECT_TRUE(b->die);
    EXPECT_EQ(soldier->hits.size(), 14u);
    EXPECT_EQ(b->bd.x, boxX);
    EXPECT_EQ(b->skin->x(), 500);
    EXPECT_EQ(b->skin->rotation(), 0);
    EXPECT_TRUE(listed(objm._loopers, b.get()));
    run(1);
    EXPECT_FALSE(listed(objm._loopers, b.get()));
    EXPECT_TRUE(objm._enmblt.empty());
    EXPECT_EQ(soldier->hits.size(), 14u);
}

}  // namespace
