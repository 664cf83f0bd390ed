/*
 * Checks the object manager's display and play services against the ControlPadSkin content,
 * reading text fields, bar widths and frames back out of the skin. The fixture resets the shared
 * DataManager totals and owned guns, initialises the manager on an empty clip, and puts a
 * HudSoldier in _ps. HudSoldier records the icon, recoil and death calls the manager makes on its
 * soldier. getCtrlPad then hands the pad skin over, so every test can call padInfoUpdate, switch
 * guns, take grenades or step the end fades. The destructor puts back the coin and kill totals
 * seen when the fixture was built.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "fixtures/WorldFixture.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"
#include "runtime/display/TextField.h"

// The head-up display written into the shipped control screen's skin, and the
// play services: guns, grenades, coins and kills, the boss bar, the end steps.
namespace {

using game::DataManager;
using game::ObjManager;

// A soldier that records what the manager asks of his image.
class HudSoldier : public game::Player {
public:
    // The current gun's id at each fitGunIcon.
    std::vector<int> armGuns;
    // Counts shootbackpow calls, which plrBackPow is expected to forward one for one.
    int recoils = 0;
    // Counts playDieToEnd calls; the override answers true from the third call on.
    int deathSteps = 0;

    // Reads cntGun at the moment of the call, so the list shows which gun was current each time an
    // icon was fitted, including every unowned gun passed over while switching.
    void fitGunIcon() override { armGuns.push_back(objm->cntGun->id); }
    void shootbackpow() override { ++recoils; }
    // His death clip ends on the third step.
    bool playDieToEnd() override { return ++deathSteps >= 3; }
};

class HudTest : public ::testing::Test {
protected:
    HudTest() {
        // DataManager's fields are static and shared by every test, so they are set before init
        // reads them; gunAble owns the pistol and gun 2 only.
        DataManager::hp = 3000;  // a new game's health and grenades
        DataManager::bulletNum = 3;
        DataManager::coinNum = 0;
        DataManager::killNum = 0;
        DataManager::gunAble = {true, true, false, false, false, false, false};
        objm.init(std::make_shared<rt::MovieClip>(), nullptr, nullptr, nullptr);
        soldier = std::make_shared<HudSoldier>();
        // baseInit gives the soldier its manager pointer, which fitGunIcon above dereferences.
        soldier->baseInit(&objm);
        soldier->skin = std::make_shared<rt::Sprite>();
        objm._ps.push_back(soldier);
        // Hands the manager the pad skin, which padInfoUpdate writes into and the gun icon reads
        // from.
        objm.getCtrlPad(pad);
    }
    ~HudTest() override {
        // coins_ and kills_ are member initialisers, so they hold the totals from before the
        // constructor body zeroed them.
        DataManager::coinNum = coins_;
        DataManager::killNum = kills_;
    }

    std::string text(const char* name) const { return pad->getChildByName<rt::TextField>(name)->text(); }
    rt::MovieClipPtr part(const char* name) const { return pad->getChildByName<rt::MovieClip>(name); }
    rt::MovieClipPtr bossStick() const { return part("bossHp")->getChildByName<rt::MovieClip>("stick"); }
    // Sets able on the manager's gun objects directly, not through DataManager::gunAble; index i
    // is the gun with id i + 1.
    void own(std::array<bool, 7> owned) {
        for (std::size_t i = 0; i < owned.size(); ++i) objm._guns[i]->able = owned[i];
    }

    // Declared first, so it is built before the manager and the skin and destroyed after them.
    worldtest::ScopedGameState state;
    int coins_ = DataManager::coinNum;
    int kills_ = DataManager::killNum;
    rt::MovieClipPtr pad = content::make("ControlPadSkin");
    ObjManager objm;
    std::shared_ptr<HudSoldier> soldier;
};

// The expected widths fit a stick of hp/100 pixels (3000 gives 30) and a frame 8 pixels wider than
// thp/100 (3000 gives 38, 4500 gives 53).
TEST_F(HudTest, ANewGameShowsTheEndlessPistolItsGrenadesAndA30PixelBarInA38PixelFrame) {
    ASSERT_TRUE(pad) << "the library has no ControlPadSkin";
    objm.padInfoUpdate();
    EXPECT_EQ(text("bulletNum"), "∞");
    EXPECT_EQ(text("tBulletNum"), "3");
    EXPECT_DOUBLE_EQ(part("hpStick")->width(), 30);
    EXPECT_DOUBLE_EQ(part("hpBase")->width(), 38);
    EXPECT_EQ(text("coinNum"), "0");
    EXPECT_EQ(text("killNum"), "0");
    EXPECT_EQ(bossStick()->scaleX(), 1);  // no boss: the bar is left alone

    // Any other gun shows what is left of its magazine; the pistol never does.
    objm._guns[0]->cblt = 4;
    objm.padInfoUpdate();
    EXPECT_EQ(text("bulletNum"), "∞");
    objm.setGunTo(2);
    objm.cntGun->cblt = 0;
    objm.cntGun->tblt = 30;
    soldier->hp = 0;  // dead
    soldier->thp = 4500;  // more health bought in the shop
    objm.padInfoUpdate();
    // A non-pistol gun shows its magazine over its reserve, here "0/30".
    EXPECT_EQ(text("bulletNum"), "0/30");
    EXPECT_DOUBLE_EQ(part("hpStick")->width(), 0);
    EXPECT_DOUBLE_EQ(part("hpBase")->width(), 53);
}

// Coins stop at 99999 and kills at 9999, even when the amount added is the largest int.
TEST_F(HudTest, CoinsAndKillsStopAtTheirCaps) {
    struct Case {
        int coinsBefore, coinsAdded, coinsAfter;
        int killsBefore, killsAdded, killsAfter;
    };
    const Case cases[] = {
        {0, 30, 30, 0, 1, 1},
        {99990, 9, 99999, 9998, 1, 9999},
        {99990, 20, 99999, 9999, 1, 9999},
        {99999, 2147483647, 99999, 9000, 2147483647, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinsBefore);
        DataManager::coinNum = c.coinsBefore;
        DataManager::killNum = c.killsBefore;
        objm.addCoin(c.coinsAdded);
        // A single kill goes through addKill() with no argument, so both call forms are covered.
        if (c.killsAdded == 1) objm.addKill();
        else objm.addKill(c.killsAdded);
        EXPECT_EQ(DataManager::coinNum, c.coinsAfter);
        EXPECT_EQ(DataManager::killNum, c.killsAfter);
    }
    objm.padInfoUpdate();
    EXPECT_EQ(text("coinNum"), "99999");
    EXPECT_EQ(text("killNum"), "9999");
}

// 50 of 200 health gives the stick a scaleX of 0.25, and a width of 60 at that scale.
TEST_F(HudTest, TheBossBarShowsTheHealthLeftAndKeepsADeadBossEmptyUntilCancelled) {
    part("bossHp")->setVisible(false);  // as the control screen opens
    auto boss = std::make_shared<game::Enimy>();
    boss->baseInit(&objm);
    boss->hp = 50;
    boss->thp = 200;
    objm._loopers.push_back(boss);
    objm._enms.push_back(boss);

    // setCntBoss both shows the bar and keeps a reference to the boss, which the weak_ptr below
    // relies on.
    objm.setCntBoss(boss);
    objm.padInfoUpdate();
    EXPECT_TRUE(part("bossHp")->visible());
    EXPECT_DOUBLE_EQ(bossStick()->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(bossStick()->width(), 60);

    // Killed past empty and gone from the world: only the bar still holds it.
    boss->hp = -30;
    boss->die = true;
    objm.distoryObj(*boss);
    std::weak_ptr<game::Enimy> watch = boss;
    boss.reset();
    ASSERT_FALSE(watch.expired());
    objm.padInfoUpdate();
    EXPECT_TRUE(part("bossHp")->visible());
    // Health below zero shows as an empty bar, not a negative scale.
    EXPECT_EQ(bossStick()->scaleX(), 0);

    // cancleBoss hides the bar and drops the last reference; after that padInfoUpdate no longer
    // touches the stick, so the 0.5 set by hand stays.
    objm.cancleBoss();
    EXPECT_FALSE(part("bossHp")->visible());
    EXPECT_TRUE(watch.expired());
    bossStick()->setScaleX(0.5);
    objm.padInfoUpdate();
    EXPECT_EQ(bossStick()->scaleX(), 0.5);
}

// Switching steps one id at a time, wrapping between 7 and 1, and fits the icon at every step,
// owned or not, until it reaches an owned gun.
TEST_F(HudTest, SwitchingPassesOverGunsNotOwnedShowingEachOnTheWay) {
    objm.nextGun();
    EXPECT_EQ(objm.cntGun->id, 2);
    objm.nextGun();
    EXPECT_EQ(objm.cntGun->id, 1);
    EXPECT_EQ(soldier->armGuns, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));

    soldier->armGuns.clear();
    objm.prevGun();
    EXPECT_EQ(objm.cntGun->id, 2);
    EXPECT_EQ(soldier->armGuns, (std::vector<int>{7, 6, 5, 4, 3, 2}));
    // The icon's frame number matches the id of the gun settled on.
    EXPECT_EQ(part("gunIcon")->currentFrame(), 2);
    objm.prevGun();
    EXPECT_EQ(objm.cntGun->id, 1);
    EXPECT_EQ(part("gunIcon")->currentFrame(), 1);

    own({true, true, true, true, true, true, true});
    objm.setGunTo(7);
    objm.nextGun();
    EXPECT_EQ(objm.cntGun->id, 1);
}

// With nothing owned, not even the pistol, a switch walks all seven steps and lands back on the
// gun it started from.
TEST_F(HudTest, WithNoGunOwnedSwitchingComesBackToTheCurrentGun) {
    own({false, false, false, false, false, false, false});
    objm.setGunTo(3);
    soldier->armGuns.clear();
    objm.nextGun();
    EXPECT_EQ(objm.cntGun->id, 3);
    EXPECT_EQ(soldier->armGuns, (std::vector<int>{4, 5, 6, 7, 1, 2, 3}));
    objm.prevGun();
    EXPECT_EQ(objm.cntGun->id, 3);
    EXPECT_EQ(part("gunIcon")->currentFrame(), 3);
}

// Setting gun 1 works even though the pistol is unowned here. The emptied gun 4 is still at 0
// rounds when reached again through two switches (1 to 2 to 4).
TEST_F(HudTest, ADryGunFallsBackToThePistolOwnedOrNotAndKeepsItsMagazine) {
    own({false, true, false, true, false, false, false});
    objm.setGunTo(4);
    objm.cntGun->cblt = 0;
    objm.setGunTo(1);
    EXPECT_EQ(objm.cntGun, objm._guns[0]);
    EXPECT_EQ(part("gunIcon")->currentFrame(), 1);
    EXPECT_EQ(soldier->armGuns.back(), 1);
    objm.nextGun();
    objm.nextGun();
    EXPECT_EQ(objm.cntGun->id, 4);
    EXPECT_EQ(objm.cntGun->cblt, 0);
    // Ids run 1 to 7, so 8 is rejected with out_of_range.
    EXPECT_THROW(objm.setGunTo(8), std::out_of_range);
}

// giveBullet takes grenades from the soldier's tblt only when he carries at least the amount
// asked; a refused request leaves his count unchanged.
TEST_F(HudTest, GrenadesAreTakenOnlyWhenTheSoldierHasEnough) {
    struct Case {
        int carried, asked;
        bool given;
        int left;
    };
    for (const Case& c : {Case{3, 1, true, 2}, Case{2, 2, true, 0}, Case{1, 2, false, 1}, Case{0, 1, false, 0}}) {
        soldier->tblt = c.carried;
        EXPECT_EQ(objm.giveBullet(c.asked), c.given) << c.carried << " carried, " << c.asked << " asked";
        EXPECT_EQ(soldier->tblt, c.left);
    }
}

// The fade takes twenty calls to bring the soldier's skin to zero alpha, and every later call
// still reports it done.
TEST_F(HudTest, TheWinFadeEndsOnItsTwentiethStepAndStaysEnded) {
    for (int step = 1; step < 20; ++step) ASSERT_FALSE(objm.playWinToEnd()) << step;
    EXPECT_TRUE(objm.playWinToEnd());
    EXPECT_LE(soldier->skin->alpha(), 0);
    EXPECT_TRUE(objm.playWinToEnd());
}

TEST_F(HudTest, TheDeathStepsTheDeveloperKeyAndTheRecoilGoToTheSoldier) {
    EXPECT_FALSE(objm.playDieToEnd());
    EXPECT_FALSE(objm.playDieToEnd());
    EXPECT_TRUE(objm.playDieToEnd());

    soldier->hp = 120;
    // cheatAction restores the soldier to 3000 health, the value a new game starts with.
    objm.cheatAction();
    EXPECT_EQ(soldier->hp, 3000);

    objm.plrBackPow();
    EXPECT_EQ(soldier->recoils, 1);
}

// A manager never given a pad skin skips the display quietly. A skin lacking a named child raises
// runtime_error whose message names that child.
TEST_F(HudTest, TheDisplayWaitsForItsSkinAndASkinMissingAChildIsAClearError) {
    ObjManager early;
    early.init(std::make_shared<rt::MovieClip>(), nullptr, nullptr, nullptr);
    EXPECT_NO_THROW(early.padInfoUpdate());
    EXPECT_NO_THROW(early.setGunTo(2));

    pad->removeChild(pad->getChildByName("killNum").get());
    try {
        objm.padInfoUpdate();
        FAIL() << "no error for a skin without killNum";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("killNum"), std::string::npos) << e.what();
    }
}

// With _ps empty the camera keeps its position, no grenade can be given, and both end steps report
// done at once.
TEST_F(HudTest, ARunWithoutASoldierKeepsTheCameraAndAnswersTheEndStepsAsDone) {
    objm._ps.clear();
    objm.lvRect = rt::Rectangle(0, 0, 5000, 1000);
    objm.cx = -100;
    objm.cy = -20;
    objm.ctnPosiUpdate();
    EXPECT_EQ(objm.cx, -100);
    EXPECT_EQ(objm.cy, -20);
    EXPECT_NO_THROW(objm.padInfoUpdate());
    EXPECT_NO_THROW(objm.nextGun());
    EXPECT_NO_THROW(objm.cheatAction());
    EXPECT_NO_THROW(objm.plrBackPow());
    EXPECT_FALSE(objm.giveBullet(1));
    EXPECT_TRUE(objm.playWinToEnd());
    EXPECT_TRUE(objm.playDieToEnd());
}

}  // namespace
