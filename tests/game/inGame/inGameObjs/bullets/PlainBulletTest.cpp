/*
 * Runs the kinds that end on their first hit (Bullet1, Bullet2, RocketBullet, GravBullet) through
 * the same cases. A bullet tests enemies against its box at the next position, hurts every live,
 * activated one it overlaps, and sets die and explode. The following frame removes it from the
 * loopers, the bullet list and the world and leaves one impact effect. Solid terrain at the next
 * centre ends a bullet with an impact, and leaving the screen ends it without one. clearWorld
 * resets the shared manager between table cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/ProjectileFixture.h"
#include "game/geom/AngleFactors.h"
#include "game/inGame/inGameObjs/bullets/Bullet1.h"
#include "game/inGame/inGameObjs/bullets/Bullet2.h"
#include "game/inGame/inGameObjs/bullets/GravBullet.h"
#include "game/inGame/inGameObjs/bullets/RocketBullet.h"

namespace {

using game::BaseBullet;
using game::kDegreesPerRadian;
using projtest::Hit;

class PlainBulletTest : public projtest::ProjectileTest {
protected:
    // A kind that ends on its first hit with the small impact.
    struct Kind {
        std::string name;
        std::function<std::shared_ptr<BaseBullet>(PlainBulletTest&, double, double, double)> make;
    };

    template <class K>
    static Kind kindOf(std::string name, std::size_t record, double half) {
        return {std::move(name), [record, half](PlainBulletTest& t, double x, double y, double angle) {
                    return std::static_pointer_cast<BaseBullet>(t.shot<K>(record, x, y, angle, half));
                }};
    }

    static std::vector<Kind> kinds() {
        return {kindOf<game::Bullet1>("Bullet1", 0, 2), kindOf<game::Bullet2>("Bullet2", 1, 2),
                kindOf<game::RocketBullet>("RocketBullet", 3, 5), kindOf<game::GravBullet>("GravBullet", 6, 10)};
    }

    void clearWorld() {
        objm._enms.clear();
        objm._loopers.clear();
        objm._bullets.clear();
        objm._land = game::LandMng();
        objm.effects.clear();
    }
};

// Compares the hits in order, field by field.
void expectHits(const projtest::Target& target, const std::vector<Hit>& expected) {
    ASSERT_EQ(target.hits.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(target.hits[i].damage, expected[i].damage);
        EXPECT_EQ(target.hits[i].type, expected[i].type);
        EXPECT_EQ(target.hits[i].direction, expected[i].direction);
    }
}

// Made during a frame's walks, a bullet is tested by that frame's object walk.
TEST_F(PlainBulletTest, ABulletHurtsEveryLiveTargetItsNextBoxOverlapsInItsFirstFrameThenEndsWithOneImpact) {
    // ahead is the bullet's next centre, 100 + vx. The target left, at ahead - 5, gets direction
    // 1, and level, at exactly ahead, gets -1, so only a centre strictly to the left counts as
    // left. The asleep and dead targets are passed over. The impact sits at the next centre,
    // turned to atan2(vy, vx) in degrees.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        clearWorld();
        auto bullet = kind.make(*this, 100, 100, 0);
        const double ahead = 100 + bullet->vx;
        auto left = enemy(ahead - 5, 100);
        auto level = enemy(ahead, 100);
        auto asleep = enemy(ahead + 5, 100);
        asleep->activated = false;
        auto dead = enemy(ahead + 5, 100);
        dead->die = true;

        step();
        expectHits(*left, {{bullet->at, bullet->id, 1}});
        expectHits(*level, {{bullet->at, bullet->id, -1}});
        EXPECT_TRUE(asleep->hits.empty());
        EXPECT_TRUE(dead->hits.empty());
        EXPECT_TRUE(bullet->die && bullet->explode);
        EXPECT_TRUE(inWorld(*bullet));

        step();
        EXPECT_EQ(left->hits.size(), 1u);
        ASSERT_EQ(objm.effects.size(), 1u);
        const auto& impact = objm.effects[0];
        EXPECT_EQ(impact.id, 4);
        EXPECT_EQ(impact.x, ahead);
        EXPECT_EQ(impact.y, bullet->y);
        EXPECT_EQ(impact.rotation, std::atan2(bullet->vy, bullet->vx) * kDegreesPerRadian);
        EXPECT_EQ(impact.times, 1);
        EXPECT_FALSE(inWorld(*bullet));
        EXPECT_TRUE(objm._bullets.empty());
        EXPECT_EQ(bullet->skin->parent(), nullptr);
    }
}

struct EndCase {
    std::string name;
    double x;
    double y;
    bool solid;
    bool platform;
    bool ends;
    bool impact;
};

// The bullet flies right at 12 pixels a frame; the rectangle 110..130 by 90..110 holds its next centre.
TEST_F(PlainBulletTest, SolidTerrainAtTheNextCentreEndsABulletWithAnImpactAndTheScreenEdgeWithout) {
    const EndCase cases[] = {
        {"into a solid rectangle", 100, 100, true, false, true, true},
        {"through a one-way platform", 100, 100, false, true, false, false},
        {"on the right edge", 800, 100, false, false, false, false},
        {"past the right edge", 801, 100, false, false, true, false},
        {"on the top edge", 100, 0, false, false, false, false},
        {"above the top edge", 100, -1, false, false, true, false},
        {"past the edge into a wall", 801, 100, true, false, true, true},
    };
    // x 800 and y 0 stay in while 801 and -1 end, so the edges themselves are inside. A platform
    // does not stop a level bullet. When a bullet goes past the edge into a wall it still ends
    // with an impact.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearWorld();
        const double wallLeft = c.x + 10;
        if (c.solid) solid(wallLeft, c.y - 10, 20, 20);
        if (c.platform) platform(wallLeft, c.y - 10, 20, 20);
        auto bullet = shot<game::Bullet1>(0, c.x, c.y, 0, 2);
        step();
        EXPECT_EQ(bullet->die, c.ends);
        EXPECT_EQ(bullet->explode, c.impact);
        step();
        EXPECT_EQ(inWorld(*bullet), !c.ends);
        EXPECT_EQ(objm.effects.size(), c.impact ? 1u : 0u);
    }
}

// render copies x and y to the skin. Bullet1 keeps rotation 0, while Bullet2 and RocketBullet turn
// to the angle in degrees, the rocket within a wider tolerance.
TEST_F(PlainBulletTest, RenderMovesTheSkinAndOnlyTheTurnedKindsFaceTheirFlight) {
    const double angle = 0.3;
    auto pistol = shot<game::Bullet1>(0, 100, 100, angle, 2);
    auto smg = shot<game::Bullet2>(1, 100, 100, angle, 2);
    auto round = shot<game::RocketBullet>(3, 100, 100, angle, 5);
    step();
    for (BaseBullet* bullet : {static_cast<BaseBullet*>(pistol.get()), static_cast<BaseBullet*>(smg.get()),
                               static_cast<BaseBullet*>(round.get())}) {
        bullet->render();
        EXPECT_EQ(bullet->skin->x(), bullet->x);
        EXPECT_EQ(bullet->skin->y(), bullet->y);
    }
    EXPECT_EQ(pistol->skin->rotation(), 0);
    EXPECT_NEAR(smg->skin->rotation(), angle * kDegreesPerRadian, 1e-9);
    EXPECT_NEAR(round->skin->rotation(), angle * kDegreesPerRadian, 1e-6);
}

}  // namespace
