/*
 * Covers the two kinds that do not end on their first hit. A Bullet3 flame moves through walls and
 * hurts every enemy it overlaps on each frame of a ten-frame life, fading and growing with age and
 * ending without an effect. A LazerBullet ray hurts once, in its first frame, the enemies whose
 * centres lie near its line up to 640 pixels ahead, then stays until its frames have been shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "fixtures/ProjectileFixture.h"
#include "game/inGame/inGameObjs/bullets/Bullet3.h"
#include "game/inGame/inGameObjs/bullets/LazerBullet.h"

namespace {

class FlameLaserTest : public projtest::ProjectileTest {};

TEST_F(FlameLaserTest, AFlameHurtsOnTenFramesThroughWallsGrowingAndFadingThenGoesWithoutAnEffect) {
    solid(110, 50, 20, 100);
    // The target overlaps both flames throughout, and each flame hurts it once a frame, so hits
    // grow by 2 per frame up to 20; the wall at 110..130 stops neither. The flame advances 5 a
    // frame and is at 150 when it dies on frame ten.
    auto target = enemy(150, 100, 100, 10);
    auto flame = shot<game::Bullet3>(2, 100, 100, 0, 5);
    auto second = shot<game::Bullet3>(2, 100, 100, 0, 5);
    flame->render();
    EXPECT_EQ(flame->skin->alpha(), 1);
    EXPECT_EQ(flame->skin->scaleX(), 0.5);

    for (int frame = 1; frame <= 10; ++frame) {
        step();
        EXPECT_EQ(target->hits.size(), 2u * frame);
        EXPECT_EQ(flame->die, frame == 10) << frame;
    }
    EXPECT_EQ(target->hits[0].type, 3);
    EXPECT_EQ(target->hits[0].damage, flame->at);
    EXPECT_FALSE(flame->explode);
    EXPECT_EQ(flame->x, 150);
    flame->render();
    EXPECT_EQ(flame->skin->alpha(), 0.5);
    EXPECT_EQ(flame->skin->scaleY(), 1.5);

    step();
    EXPECT_EQ(target->hits.size(), 20u);
    EXPECT_FALSE(inWorld(*flame));
    EXPECT_TRUE(objm.effects.empty());
}

// After lived frames, alpha is 1 - 0.05 lived and scale is 0.5 + 0.1 lived; at ten frames these
// give the 0.5 and 1.5 checked above.
TEST_F(FlameLaserTest, TheFlameFadesAndGrowsEvenlyOverItsLife) {
    auto flame = shot<game::Bullet3>(2, 100, 100, 0, 5);
    for (int lived = 1; lived <= 9; ++lived) {
        step();
        flame->render();
        EXPECT_DOUBLE_EQ(flame->skin->alpha(), 1 - lived * 0.05);
        EXPECT_DOUBLE_EQ(flame->skin->scaleX(), 0.5 + lived * 0.1);
    }
}

struct RayCase {
    std::string name;
    double x;
    double y;
    bool hurt;
    bool active = true;
};

// Fired from (100, 200) a hundredth to the right of down-one: the soldier's forward aim.
TEST_F(FlameLaserTest, TheRayReaches640PixelsAheadAcrossAndHurtsTheCentresNearItsLineOnce) {
    const double slope = 0.01;
    const auto onRay = [slope](double x, double off) { return 200 + (x - 100) * slope + off; };
    const RayCase cases[] = {
        {"600 ahead on the line", 700, onRay(700, 0), true},
        {"639 ahead", 739, onRay(739, 0), true},
        {"641 ahead", 741, onRay(741, 0), false},
        {"behind the origin", 60, onRay(60, 0), false},
        {"9 below the line", 400, onRay(400, 9), true},
        {"11 above the line", 400, onRay(400, -11), false},
        {"asleep on the line", 500, onRay(500, 0), false, false},
    };
    std::vector<std::shared_ptr<projtest::Target>> targets;
    for (const RayCase& c : cases) {
        targets.push_back(enemy(c.x, c.y));
        targets.back()->activated = c.active;
    }
    auto ray = shot<game::LazerBullet>(4, 100, 200, std::atan2(1, 100), 5);
    step(3);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(targets[i]->hits.size(), cases[i].hurt ? 1u : 0u);
        if (!cases[i].hurt) continue;
        EXPECT_EQ(targets[i]->hits[0].type, 5);
        EXPECT_EQ(targets[i]->hits[0].direction, -1);
    }
    EXPECT_TRUE(ray->used);
    EXPECT_FALSE(ray->die);
}

TEST_F(FlameLaserTest, AnEnemyAtTheOriginIsHurtAndShieldsTheEnemiesTheWalkHasNotReached) {
    // Walked from the last: the one at the origin first, then nobody.
    auto behind = enemy(400, 203);
    auto atOrigin = enemy(97, 200);
    shot<game::LazerBullet>(4, 100, 200, std::atan2(1, 100), 5);
    step();
    // The origin enemy at x 97 lies left of 100, hence direction 1, and behind, walked after it,
    // is left unhurt.
    ASSERT_EQ(atOrigin->hits.size(), 1u);
    EXPECT_EQ(atOrigin->hits[0].direction, 1);
    EXPECT_TRUE(behind->hits.empty());

    // The other way round both are hurt.
    objm._enms = {atOrigin, behind};
    shot<game::LazerBullet>(4, 100, 200, std::atan2(1, 100), 5);
    step();
    EXPECT_EQ(atOrigin->hits.size(), 2u);
    EXPECT_EQ(behind->hits.size(), 1u);
}

// Aimed nearly straight up, the ray hurts only a narrow strip: a centre 5 right of the origin is
// hurt, while one 8 right or 2 left is not.
TEST_F(FlameLaserTest, AnUpwardRayReachesOnlyANarrowStripRightOfItsOrigin) {
    auto inStrip = enemy(105, 0);
    auto rightOfStrip = enemy(108, 0);
    auto leftOfOrigin = enemy(98, 0);
    shot<game::LazerBullet>(4, 100, 200, std::atan2(-100, 1), 5);
    step();
    EXPECT_EQ(inStrip->hits.size(), 1u);
    EXPECT_TRUE(rightOfStrip->hits.empty());
    EXPECT_TRUE(leftOfOrigin->hits.empty());
}

// Level, the ray's perpendiculars are vertical (slope -infinity) and the foot
// of one is not a number: every test on it fails, quietly.
TEST_F(FlameLaserTest, ALevelRayFindsNoFootAndHurtsOnlyAtItsOrigin) {
    auto atOrigin = enemy(100, 200);
    auto ahead = enemy(400, 200);
    shot<game::LazerBullet>(4, 100, 200, 0, 5);
    step();
    EXPECT_TRUE(ahead->hits.empty());
    EXPECT_EQ(atOrigin->hits.size(), 1u);
}

// The ray stays in the world across renders. It is marked die on the third render and removed by
// the next step. An enemy added after the first frame is never hurt, and the ray adds no effect.
TEST_F(FlameLaserTest, TheRayIsShownOnceThroughItsFramesAndNeverHurtsLater) {
    auto ray = shot<game::LazerBullet>(4, 100, 200, std::atan2(1, 100), 5, 3);
    step();
    auto latecomer = enemy(400, 203);
    for (int pass = 1; pass <= 2; ++pass) {
        ray->render();
        step();
        EXPECT_FALSE(ray->die) << pass;
    }
    ray->render();
    EXPECT_TRUE(ray->die);
    EXPECT_EQ(inWorld(*ray), true);
    step();
    EXPECT_FALSE(inWorld(*ray));
    EXPECT_TRUE(latecomer->hits.empty());
    EXPECT_TRUE(objm.effects.empty());
}

}  // namespace
