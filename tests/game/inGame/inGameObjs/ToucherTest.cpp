/*
 * Exercises pickup items and spikes, the objects the world checks against its player list each
 * frame. Each toucher is put in both the toucher and looper lists of the object manager. One
 * loopAction tests overlaps against the players. A taken item only sets die, and its removal from
 * both lists and from the world waits for the next pass. The Soldier double records every hurt
 * call instead of taking damage, and the fixture sets full health to 1000 through DataManager
 * before any item is made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/WorldFixture.h"
#include "game/CastData.h"
#include "game/inGame/inGameObjs/Nail.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/media/Mixer.h"

namespace {

using game::DataManager;
using game::GameItem;

// Item records of the shipped table: health 300, ammunition, health 800.
constexpr std::size_t kSmallMedkit = 0;
constexpr std::size_t kAmmunitionBox = 1;
constexpr std::size_t kLargeMedkit = 2;

// Keeps each hurt call's arguments in order so damage, type and direction can be checked; hurt
// leaves hp untouched.
class Soldier : public game::Player {
public:
    struct Hit {
        double damage;
        std::int32_t type;
        std::int32_t direction;
    };
    std::vector<Hit> hits;

    void hurt(double damage, std::int32_t type, std::int32_t direction) override {
        hits.push_back({damage, type, direction});
    }
};

// The soldier standing at (100, 300), with items and spikes handed the player
// list before he joins it, as the level build may do.
class ToucherTest : public worldtest::WorldTest {
protected:
    ToucherTest() {
        rt::SoundLibrary::loadShipped();
        // Items heal only up to this value, so 900 plus both medkits ends at exactly 1000 rather
        // than above it.
        DataManager::hp = 1000;
        soldier = std::make_shared<Soldier>();
        soldier->baseInit(&objm);
        // Rects are a centre and half sizes, so the soldier spans x 88..112 and y 272..328; the
        // spike case's 330 - 10 - 28 relies on the same reading.
        soldier->setRect(100, 300, 12, 28);
    }

    // Every test calls toucherInit before the soldier is pushed into objm._ps, so the pickups that
    // succeed show the toucher reads that list at check time, not a copy taken at init.
    std::shared_ptr<GameItem> item(std::size_t record, double x = 100, double y = 310) {
        auto made = place(std::make_shared<GameItem>(), x, y, 12, 10, 8);
        made->toucherInit(&objm._ps);
        made->itemInit(game::CastData::ins().item.data(record));
        objm._touchers.push_back(made);
        objm._loopers.push_back(made);
        return made;
    }

    // Counts log entries by sound name; callers take the count before acting and compare the
    // difference, since the shared mixer log may already hold plays.
    std::size_t played(const std::string& sound) const {
        std::size_t n = 0;
        for (const auto& entry : rt::Mixer::shared()->playLog()) n += entry.sound == sound;
        return n;
    }

    // Made with a full health of 1000.
    std::shared_ptr<Soldier> soldier;
};

// Both medkits overlap the soldier (x 100 and 110 lie within 88..112), so one frame takes both:
// 900 plus 300 and 800 is held to 1000, with one sound each.
TEST_F(ToucherTest, HealthItemsAreTakenUpToFullHealthAndLeaveTheWorldTheNextFrame) {
    auto small = item(kSmallMedkit);
    auto large = item(kLargeMedkit, 110);
    objm._ps.push_back(soldier);
    soldier->hp = 900;
    const std::size_t sounds = played("GetItemSnd");

    objm.loopAction();

    EXPECT_TRUE(small->die && large->die);
    EXPECT_EQ(soldier->hp, 1000);
    EXPECT_EQ(played("GetItemSnd"), sounds + 2);
    EXPECT_EQ(rt::Mixer::shared()->playLog().back().volume, 0.5);
    ASSERT_EQ(objm.effects.size(), 2u);
    for (const auto& effect : objm.effects) {
        EXPECT_EQ(effect.id, 5);
        EXPECT_EQ(effect.y, 310);
        EXPECT_EQ(effect.rotation, 0);
        EXPECT_EQ(effect.times, 1);
        EXPECT_EQ(effect.scaleX, 1);
    }
    EXPECT_EQ(objm._touchers.size(), 2u);  // gone only in the next looper pass

    // The second pass drops the dead items from both lists and their skins from the world.
    objm.loopAction();
    EXPECT_TRUE(objm._touchers.empty());
    EXPECT_TRUE(objm._loopers.empty());
    EXPECT_EQ(world->numChildren(), 0);
}

// Uses the manager's second gun as current. It starts full (cblt equal to tblt), and the box is
// passed over frame after frame until one bullet is spent; then it is taken and the gun is back at
// tblt.
TEST_F(ToucherTest, AnAmmunitionItemWaitsWhileTheCurrentGunIsFull) {
    auto ammunition = item(kAmmunitionBox);
    objm._ps.push_back(soldier);
    objm.cntGun = objm._guns[1];
    game::BaseGun& gun = *objm.cntGun;
    ASSERT_EQ(gun.cblt, gun.tblt);

    objm.loopAction();
    objm.loopAction();
    EXPECT_FALSE(ammunition->die);
    EXPECT_TRUE(objm.effects.empty());
    EXPECT_EQ(objm._touchers.size(), 1u);

    gun.cblt -= 1;
    const std::size_t sounds = played("GetBltSnd");
    objm.loopAction();
    EXPECT_TRUE(ammunition->die);
    EXPECT_EQ(gun.cblt, gun.tblt);
    EXPECT_EQ(played("GetBltSnd"), sounds + 1);
}

// The first item spans x 112..136 and so meets the soldier's right edge at 112 without entering
// it.
TEST_F(ToucherTest, OnlyAnOverlapCounts) {
    auto touching = item(kSmallMedkit, 124);  // edges meet: no overlap
    auto away = item(kSmallMedkit, 400);
    objm._ps.push_back(soldier);
    objm.loopAction();
    EXPECT_FALSE(touching->die || away->die);
    EXPECT_TRUE(objm.effects.empty());
}

// Each render counts one pass of the item's life: visible through pass 210, then on even passes
// only for 211..299, with die set by pass 300 (300 - 90 = 210). The skin follows x, moved to 710
// after placing, and the next loopAction removes the dead item.
TEST_F(ToucherTest, AnItemBlinksThroughItsLastNinetyPassesAndEndsOnItsThreeHundredth) {
    auto lying = item(kSmallMedkit, 700);
    lying->x = 710;
    for (int pass = 1; pass <= 210; ++pass) lying->render();
    EXPECT_TRUE(lying->skin->visible());
    EXPECT_EQ(lying->skin->x(), 710);

    for (int pass = 211; pass < 300; ++pass) {
        lying->render();
        ASSERT_EQ(lying->skin->visible(), pass % 2 == 0) << pass;
    }
    EXPECT_FALSE(lying->die);
    lying->render();
    EXPECT_TRUE(lying->die);

    objm.loopAction();
    EXPECT_TRUE(objm._loopers.empty());
}

// The spike at (100, 330) with half sizes 36 by 10 reaches up to y 320 and overlaps the soldier
// down to 328, so each loopAction calls hurt with 250, a quarter of the full 1000, type 0 and
// direction 1.
TEST_F(ToucherTest, ASpikeOffersAQuarterOfFullHealthOnEveryFrameOfOverlap) {
    auto spike = place(std::make_shared<game::Nail>(), 100, 330, 36, 10);
    spike->toucherInit(&objm._ps);
    objm._touchers.push_back(spike);
    objm._loopers.push_back(spike);
    objm._ps.push_back(soldier);

    for (int frame = 0; frame < 3; ++frame) objm.loopAction();
    ASSERT_EQ(soldier->hits.size(), 3u);
    for (const auto& hit : soldier->hits) {
        EXPECT_EQ(hit.damage, 250);
        EXPECT_EQ(hit.type, 0);
        EXPECT_EQ(hit.direction, 1);
    }

    soldier->y = 330 - 10 - 28;  // standing on it: the boxes only touch
    objm.loopAction();
    EXPECT_EQ(soldier->hits.size(), 3u);
    // The spike stays where it was placed and in the toucher list; unlike an item, a touch does
    // not use it up.
    EXPECT_EQ(spike->x, 100);
    EXPECT_EQ(objm._touchers.size(), 1u);
}

}  // namespace
