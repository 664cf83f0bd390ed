/*
 * Checks how hurt and getItem change the soldier. Damage above defence is scaled at random, a hit
 * starts protection during which later hits are ignored, health below zero kills him, hits of type
 * 0 leave blood, and items heal or refill ammunition. Tests call hurt directly on the fixture's
 * soldier and read hp, saving, die, the effect log and the sounds played.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/SoldierFixture.h"
#include "game/inGame/inGameObjs/items/GameItem.h"
#include "runtime/core/Random.h"

namespace {

using soldiertest::played;
using soldiertest::SoldierTest;

// Made with health 1000 and defence 10.
TEST_F(SoldierTest, DamageAboveDefenceIsScaledByARandomFactorFrom0Point8To1Point2) {
    // Seeding the shared generator with 11 twice lets the test draw the same factor hurt draws:
    // 110 minus defence 10 is 100, and that is scaled by a factor in [0.8, 1.2).
    rt::Random::instance().seed(11);
    const double factor = rt::mathRandom() * 0.4 + 0.8;
    rt::Random::instance().seed(11);
    soldier->hurt(110, 3, 1);
    EXPECT_DOUBLE_EQ(soldier->hp, 1000 - 100 * factor);
    EXPECT_TRUE(soldier->saving);
    EXPECT_EQ(played("PlrHurt"), 1U);
    EXPECT_EQ(rt::Mixer::shared()->playLog().back().volume, 0.4);
}

TEST_F(SoldierTest, WhileProtectedAHitDoesNothingAtAll) {
    // The first hit starts protection, so the hit of 500 changes neither hp nor the count of
    // sounds or effects.
    soldier->hurt(110, 0, 1);
    const double hp = soldier->hp;
    soldier->hurt(500, 0, 1);
    EXPECT_EQ(soldier->hp, hp);
    EXPECT_EQ(played("PlrHurt"), 1U);
    EXPECT_EQ(objm.effects.size(), 1U);
}

TEST_F(SoldierTest, DamageNotAboveDefenceStillProtectsAndSounds) {
    soldier->hurt(10, 3, 1);
    EXPECT_EQ(soldier->hp, 1000);
    EXPECT_TRUE(soldier->saving);
    EXPECT_EQ(played("PlrHurt"), 1U);
}

TEST_F(SoldierTest, HealthAtExactlyZeroLivesAndBelowItDies) {
    // Starting at hp 0, a hit of 5 is under defence, so he stays alive at 0.
    soldier->hp = 0;
    soldier->hurt(5, 3, 1);
    EXPECT_FALSE(soldier->die);
    EXPECT_EQ(soldier->hp, 0);

    // Protection is cleared by hand so the second hit lands. It is 1 over defence, so he drops
    // below 0 and dies with hp held at 0, and the next frame sets gameLose.
    soldier->saving = false;
    soldier->hurt(11, 3, 1);
    EXPECT_TRUE(soldier->die);
    EXPECT_EQ(soldier->hp, 0);
    frame();
    EXPECT_TRUE(game::DataManager::gameLose);
}

TEST_F(SoldierTest, OnlyHitsOfType0BleedAndTheBloodFacesTheHit) {
    // Type 5 leaves no blood, but it still starts protection, which is why saving is cleared
    // before the type 0 hit.
    soldier->hurt(50, 5, -1);
    EXPECT_TRUE(objm.effects.empty());

    soldier->saving = false;
    soldier->hurt(50, 0, -1);
    ASSERT_EQ(objm.effects.size(), 1U);
    const auto& blood = objm.effects[0];
    EXPECT_EQ(blood.id, 106);
    EXPECT_EQ(blood.x, soldier->x);
    EXPECT_EQ(blood.y, soldier->y);
    EXPECT_EQ(blood.rotation, 1);
    EXPECT_EQ(blood.times, 1);
    // A scaleX of -1 mirrors the blood toward the hit's direction of -1.
    EXPECT_EQ(blood.scaleX, -1);
    EXPECT_EQ(blood.scaleY, 1);
}

TEST_F(SoldierTest, ItemsHealUpToFullHealthAndAmmunitionRefillsOnlyTheCurrentGun) {
    game::GameItem medkit;
    // 900 plus 300 is capped at full health, 1000.
    medkit.addHp = 300;
    soldier->hp = 900;
    soldier->getItem(medkit);
    EXPECT_EQ(soldier->hp, 1000);

    game::GameItem ammunition;
    ammunition.addBlt = 1;
    // Both guns are emptied and gun 4 is made current; only gun 4 is refilled, to its tblt.
    objm._guns[3]->cblt = 0;
    objm._guns[4]->cblt = 0;
    objm.cntGun = objm._guns[4];
    soldier->getItem(ammunition);
    EXPECT_EQ(objm._guns[4]->cblt, objm._guns[4]->tblt);
    EXPECT_EQ(objm._guns[3]->cblt, 0);
    EXPECT_EQ(soldier->hp, 1000);
}

}  // namespace
