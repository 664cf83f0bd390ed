/*
 * Checks a Player built outside the soldier fixture: what its constructor reads from DataManager,
 * how setImg builds the skin from the PlrImg symbol, what it throws when the clip is incomplete,
 * and how fitGunIcon and shootbackpow move the arm. OpenPlayer exposes protected members for the
 * tests to read, kSoldierClip provides a minimal PlrImg with the named parts, and soldierAt makes
 * soldiers tied to the fixture's objm with a 12 by 28 box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "fixtures/ScopedClasses.h"
#include "fixtures/WorldFixture.h"
#include "game/inGame/inGameObjs/Player.h"
#include "game/inGame/inGameObjs/guns/BaseGun.h"

namespace {

using game::DataManager;

// Only re-exports protected members; it adds no behaviour.
class OpenPlayer : public game::Player {
public:
    using Player::ctn;
    using Player::jpow;
    using Player::preRect;
    using Player::saveCtr;
};

// The soldier's clip with the parts every pose holds: the box `rect`, the
// arm holding the gun (one frame per gun) with its muzzle, the throwing arm
// and the head.
const char* const kSoldierClip = R"(
  <symbol class="TestPlrRect"><frame><rect x="-10" y="-25" width="20" height="50" fill="#00FF00"/></frame></symbol>
  <symbol class="TestPlrHole"/>
  <symbol class="TestPlrGun">
    <frame><place symbol="TestPlrHole" name="hole" x="-12"/></frame><frame/><frame/><frame/><frame/><frame/><frame/>
  </symbol>
  <symbol class="TestPlrArm"><frame><place symbol="TestPlrGun" name="gun" x="-10"/></frame></symbol>
  <symbol class="TestPlrArm2"><frame/><frame/><frame/><frame/><frame/><frame/></symbol>
  <symbol class="TestPlrHead"/>
  <symbol class="PlrImg">
    <frame>
      <place symbol="TestPlrRect" name="rect"/>
      <place symbol="TestPlrArm" name="arm" x="4" y="-6"/>
      <place symbol="TestPlrArm2" name="arm2"/>
      <place symbol="TestPlrHead" name="head"/>
    </frame>
    <frame/>
  </symbol>)";
const std::vector<std::string> kSoldierClasses{"TestPlrRect", "TestPlrHole", "TestPlrGun", "TestPlrArm",
                                               "TestPlrArm2", "TestPlrHead", "PlrImg"};

class PlayerTest : public worldtest::WorldTest {
protected:
    // setRect sets the 12 by 28 box that setImg later keeps as preRect.
    std::shared_ptr<OpenPlayer> soldierAt(double x, double y) {
        auto soldier = std::make_shared<OpenPlayer>();
        soldier->baseInit(&objm);
        soldier->setRect(x, y, 12, 28);
        return soldier;
    }

    static rt::MovieClipPtr part(const rt::MovieClip& clip, const char* name) {
        return clip.getChildByName<rt::MovieClip>(name);
    }
};

TEST_F(PlayerTest, TheSoldierStartsWithTheSavedHealthDefenceAndGrenades) {
    // These are set before construction because the constructor reads them.
    DataManager::hp = 3000;
    DataManager::df = 5;
    DataManager::bulletNum = 4;
    OpenPlayer soldier;
    EXPECT_EQ(soldier.hp, 3000);
    EXPECT_EQ(soldier.thp, 3000);
    EXPECT_EQ(soldier.df, 5);
    EXPECT_EQ(soldier.tblt, 4);
    EXPECT_EQ(soldier.grav, 0.4);
    EXPECT_EQ(soldier.spd, 0.6);
    EXPECT_EQ(soldier.jpow, -10);
    EXPECT_EQ(soldier.saveCtr.tt, 30);
    // aps is indexed by cax then cay, matching the aim table: [0][1] is ahead-left, [1][0] is up,
    // and [2][1] is ahead-right, a pixel low.
    EXPECT_EQ(soldier.aps[0][1].x, -100);
    EXPECT_EQ(soldier.aps[1][0].y, -100);
    EXPECT_EQ(soldier.aps[2][1].y, 1);
}

TEST_F(PlayerTest, TheSkinIsAStillPlrImgWhoseRectSizesTheSoldierButNotThePredictedBox) {
    fixtures::ScopedClasses content(kSoldierClip, kSoldierClasses);
    auto soldier = soldierAt(50, 300);
    soldier->setImg(nullptr, world);

    ASSERT_NE(soldier->_mcImg, nullptr);
    // The clip sits inside skin, while skin itself is not yet added to any parent.
    EXPECT_EQ(soldier->_mcImg->parent(), soldier->skin.get());
    EXPECT_EQ(soldier->skin->parent(), nullptr);
    EXPECT_EQ(soldier->ctn, world);
    EXPECT_EQ(soldier->skin->x(), 50);
    EXPECT_EQ(soldier->skin->y(), 300);
    EXPECT_EQ(soldier->skin->scaleX(), -1) << "the art faces left; he starts facing right, the way he shoots";
    // hw and hh come from the rect part (20 by 50 gives halves of 10 and 25), but preRect keeps
    // the 12 by 28 from setRect.
    EXPECT_EQ(soldier->hw, 10);
    EXPECT_EQ(soldier->hh, 25);
    EXPECT_EQ(soldier->preRect.hw, 12);
    EXPECT_EQ(soldier->preRect.hh, 28);

    const rt::MovieClip& clip = *soldier->_mcImg;
    const rt::MovieClipPtr arm = part(clip, "arm");
    // Helper parts are hidden and the clips stopped, so each pose is set only by code.
    EXPECT_FALSE(part(clip, "rect")->visible());
    EXPECT_FALSE(part(clip, "arm2")->visible());
    EXPECT_FALSE(part(clip, "arm2")->isPlaying());
    EXPECT_FALSE(part(*arm, "gun")->isPlaying());
    EXPECT_FALSE(part(*part(*arm, "gun"), "hole")->visible());
    EXPECT_FALSE(clip.isPlaying());
    // armx and army record the arm's placed position, 4 and -6, as its rest.
    EXPECT_EQ(soldier->armx, 4);
    EXPECT_EQ(soldier->army, -6);
}

TEST_F(PlayerTest, AMissingClipOrPartIsAClearError) {
    {
        // A PlrImg without the named parts throws, and so does a library without PlrImg.
        fixtures::ScopedClasses content("<symbol class=\"PlrImg\"><frame/></symbol>", {"PlrImg"});
        EXPECT_THROW(soldierAt(0, 0)->setImg(nullptr, world), std::runtime_error);
    }
    fixtures::ScopedClasses none("<symbol class=\"Unrelated\"/>", {"Unrelated", "PlrImg"});
    EXPECT_THROW(soldierAt(0, 0)->setImg(nullptr, world), std::runtime_error);
}

TEST_F(PlayerTest, TheHandsShowTheCurrentGunAndRecoilPushesTheArmBackToTen) {
    fixtures::ScopedClasses content(kSoldierClip, kSoldierClasses);
    auto soldier = soldierAt(50, 300);
    soldier->setImg(nullptr, world);
    const rt::MovieClipPtr arm = part(*soldier->_mcImg, "arm");

    // _guns[3] shows gun frame 4, the index plus one.
    objm.cntGun = objm._guns[3];
    soldier->fitGunIcon();
    EXPECT_EQ(part(*arm, "gun")->currentFrame(), 4);

    // Each push adds 2 to x from the rest position of 4, stopping at 10.
    for (double expected : {6.0, 8.0, 10.0, 10.0}) {
        soldier->shootbackpow();
        EXPECT_EQ(arm->x(), expected);
    }
}

}  // namespace
