/*
 * Checks the authored clips the game creates by name outside the screens, each built through
 * content::make. Most tests cover the soldier PlrImg: its six poses and their named parts, the
 * size of its body box, whether driven parts and their state survive pose changes, the guns in the
 * arm and in the death clip, and whether animated parts stand still until the game steps them.
 * Further tests cover the turret gun's reach, the coin label's origin, the loading skin's two
 * language frames, the overlay's place off the play area, and classes nothing creates, bitmap
 * classes among them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextField.h"

// The authored clips the game makes by name outside the screens: the soldier,
// the turret, the coin label, the loading skin, the overlay and the screens' skins.
namespace {

using rt::MovieClip;

// A null parent gives null instead of a call through null, so a chain such as child(child(a, "x"),
// "y") needs only one assertion.
std::shared_ptr<MovieClip> child(const std::shared_ptr<MovieClip>& parent, const char* name) {
    return parent ? parent->getChildByName<MovieClip>(name) : nullptr;
}

TEST(SymbolContentTest, EveryClipTheGameMakesByNameIsAMovieClip) {
    for (const char* name : {"ImgCtn", "LoadingSkin", "PlrImg", "RobotShooterImg", "CoinEft", "GMask", "TitleSkin",
                             "ControlPadSkin", "WinPadSkin", "LosePadSkin", "SelectSkin", "ShopSkin", "PassSkin",
                             "FinalPadSkin", "StorySkin"})
        EXPECT_TRUE(content::make(name)) << "the library has no movie clip " << name;
}

// The soldier's frames and, on each, the parts the game drives.
TEST(SymbolContentTest, TheSoldierHasItsSixPosesWithThePartsEachNeeds) {
    struct Pose {
        int frame;
        std::vector<const char*> parts;
    };
    // Each pose's frame number and the movie clips it must hold; frames 2, 5 and 6 add leg or
    // death parts to the four shared ones.
    const std::vector<Pose> poses = {
        {1, {"arm", "arm2", "head", "rect"}},
        {2, {"arm", "arm2", "head", "rect", "leg"}},
        {3, {"arm", "arm2", "head", "rect"}},
        {4, {"arm", "arm2", "head", "rect"}},
        {5, {"arm", "arm2", "head", "rect", "leg1", "leg2"}},
        {6, {"arm", "arm2", "head", "rect", "die"}},
    };
    auto soldier = content::make("PlrImg");
    ASSERT_TRUE(soldier) << "no PlrImg";
    EXPECT_EQ(soldier->totalFrames(), 6);
    for (const Pose& pose : poses) {
        soldier->gotoAndStop(pose.frame);
        for (const char* part : pose.parts)
            EXPECT_TRUE(child(soldier, part)) << "PlrImg frame " << pose.frame << " has no movie clip " << part;
    }
}

TEST(SymbolContentTest, TheSoldiersBodyBoxIs24By56CentredOnItsOrigin) {
    auto soldier = content::make("PlrImg");
    auto rect = child(soldier, "rect");
    ASSERT_TRUE(rect) << "PlrImg has no rect";
    // Bounds are in the soldier's space: -12 plus half of 24 puts the box centre at x 0, and -28
    // plus half of 56 puts it at y 0.
    const rt::Rectangle box = rect->getBounds(soldier.get());
    EXPECT_DOUBLE_EQ(rect->width(), 24);
    EXPECT_DOUBLE_EQ(rect->height(), 56);
    EXPECT_DOUBLE_EQ(box.x, -12);
    EXPECT_DOUBLE_EQ(box.y, -28);
}

// What the game sets on a part must survive a change of pose.
TEST(SymbolContentTest, TheSoldiersDrivenPartsContinueThroughEveryPose) {
    auto soldier = content::make("PlrImg");
    ASSERT_TRUE(soldier);
    std::vector<std::shared_ptr<MovieClip>> parts;
    for (const char* name : {"arm", "arm2", "head", "rect"}) parts.push_back(child(soldier, name));
    for (const auto& part : parts) ASSERT_TRUE(part);
    // State set before the pose changes, arm2 hidden and the arm's gun on frame 4, must still hold
    // after all six poses.
    parts[1]->setVisible(false);
    child(parts[0], "gun")->gotoAndStop(4);
    // Visits every other pose and ends back on 1, so a part rebuilt on any frame, the return
    // included, is caught.
    for (int frame : {2, 3, 4, 5, 6, 1}) {
        soldier->gotoAndStop(frame);
        EXPECT_EQ(child(soldier, "arm"), parts[0]) << "arm is made anew on frame " << frame;
        EXPECT_EQ(child(soldier, "arm2"), parts[1]) << "arm2 is made anew on frame " << frame;
        EXPECT_EQ(child(soldier, "head"), parts[2]) << "head is made anew on frame " << frame;
        EXPECT_EQ(child(soldier, "rect"), parts[3]) << "rect is made anew on frame " << frame;
    }
    EXPECT_FALSE(parts[1]->visible());
    EXPECT_EQ(child(parts[0], "gun")->currentFrame(), 4);
}

TEST(SymbolContentTest, TheGunInTheArmShowsEachOfTheSevenGunsWithItsMuzzleAhead) {
    auto soldier = content::make("PlrImg");
    auto gun = child(child(soldier, "arm"), "gun");
    ASSERT_TRUE(gun) << "PlrImg.arm has no gun";
    EXPECT_EQ(gun->totalFrames(), 7);
    for (int id = 1; id <= gun->totalFrames(); ++id) {
        gun->gotoAndStop(id);
        auto hole = child(gun, "hole");
        ASSERT_TRUE(hole) << "gun frame " << id << " has no hole";
        // In the gun's own space the muzzle must lie more than 5 px along -x.
        EXPECT_LT(hole->x(), -5) << "gun " << id << ": the muzzle is not ahead along -x";
    }
}

TEST(SymbolContentTest, TheSoldiersAnimatedPartsWaitForTheGame) {
    auto soldier = content::make("PlrImg");
    ASSERT_TRUE(soldier);
    auto arm2 = child(soldier, "arm2");
    ASSERT_TRUE(arm2);
    // At least six frames, and stopped, so the game can step it to frame 6 itself.
    EXPECT_GE(arm2->totalFrames(), 6) << "the throw must reach its release on frame 6";
    EXPECT_FALSE(arm2->isPlaying());
    soldier->gotoAndStop(2);
    auto leg = child(soldier, "leg");
    ASSERT_TRUE(leg);
    EXPECT_GE(leg->totalFrames(), 2);
    EXPECT_FALSE(leg->isPlaying());
    soldier->gotoAndStop(5);
    auto leg1 = child(soldier, "leg1");
    auto leg2 = child(soldier, "leg2");
    ASSERT_TRUE(leg1 && leg2);
    // Equal frame counts, so any frame set on leg1 also exists on leg2.
    EXPECT_EQ(leg1->totalFrames(), leg2->totalFrames()) << "leg2 shows leg1's frame";
    EXPECT_FALSE(leg1->isPlaying() || leg2->isPlaying());
    soldier->gotoAndStop(6);
    auto die = child(soldier, "die");
    ASSERT_TRUE(die);
    EXPECT_GE(die->totalFrames(), 2);
    EXPECT_FALSE(die->isPlaying()) << "the death clip is stepped by the game, not played";
}

TEST(SymbolContentTest, TheDeathClipHoldsItsOwnGunOnEveryFrame) {
    auto soldier = content::make("PlrImg");
    soldier->gotoAndStop(6);
    auto die = child(soldier, "die");
    ASSERT_TRUE(die);
    auto gun = child(die, "gun");
    ASSERT_TRUE(gun) << "PlrImg.die has no gun";
    EXPECT_EQ(gun->totalFrames(), 7);
    // Set to frame 5 before die is stepped and checked after its last frame, to show the same gun
    // kept its state.
    gun->gotoAndStop(5);
    for (int f = 2; f <= die->totalFrames(); ++f) {
        die->gotoAndStop(f);
        EXPECT_EQ(child(die, "gun"), gun) << "die.gun is made anew on frame " << f;
    }
    EXPECT_EQ(gun->currentFrame(), 5);
}

TEST(SymbolContentTest, TheTurretsGunPointsAlongXToItsMuzzle) {
    auto turret = content::make("RobotShooterImg");
    auto gun = child(turret, "gun");
    ASSERT_TRUE(gun) << "RobotShooterImg has no gun";
    // Bounds in the gun's own space, so the gun's placement and rotation in the turret do not
    // enter the check.
    const rt::Rectangle b = gun->getBounds(gun.get());
    // The right edge must be within 2 px of 50, and the left edge must lie right of -15.
    EXPECT_NEAR(b.right(), 50, 2) << "shots leave 50 px along the gun";
    EXPECT_GT(b.left(), -15);
}

TEST(SymbolContentTest, TheCoinLabelHasItsTextFieldAndLiesFromItsOrigin) {
    auto label = content::make("CoinEft");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->getChildByName<rt::TextField>("cnum")) << "CoinEft has no text field cnum";
    const rt::Rectangle b = label->getBounds(label.get());
    // Bounds in the label's own space must not start left of or above its origin.
    EXPECT_GE(b.x, 0) << "the label is drawn from its origin: art left of it is lost";
    EXPECT_GE(b.y, 0) << "the label is drawn from its origin: art above it is lost";
}

TEST(SymbolContentTest, TheLoadingSkinHasAnEnglishThenAChineseFrameOverTheStage) {
    auto skin = content::make("LoadingSkin");
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->totalFrames(), 2);
    for (auto [frame, label] : {std::pair{1, "en"}, std::pair{2, "zh"}}) {
        skin->gotoAndStop(frame);
        EXPECT_EQ(skin->currentFrameLabel(), label);
        const rt::Rectangle b = skin->getBounds(skin.get());
        // Each frame's bounds must reach to or past all four edges of the 800 by 480 stage.
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.right() >= 800 && b.bottom() >= 480) << "frame " << frame << " leaves the stage showing";
    }
}

TEST(SymbolContentTest, TheOverlayLeavesThePlayAreaUncovered) {
    auto overlay = content::make("GMask");
    ASSERT_TRUE(overlay);
    const rt::Rectangle b = overlay->getBounds(overlay.get());
    // Only a box with area that meets the 800 by 480 area counts, so an empty box passes.
    const bool overlaps = b.width > 0 && b.height > 0 && b.x < 800 && b.right() > 0 && b.y < 480 && b.bottom() > 0;
    EXPECT_FALSE(overlaps) << "GMask lies over the 800 x 480 play area";
}

TEST(SymbolContentTest, TheClassesNothingCreatesAreThereAsTheirKinds) {
    // GameMask is built as rt::Sprite, not as a movie clip.
    EXPECT_TRUE(content::make<rt::Sprite>("GameMask")) << "the library has no sprite GameMask";
    auto loader = content::make("MapLoaderSkin");
    ASSERT_TRUE(loader) << "the library has no movie clip MapLoaderSkin";
    EXPECT_TRUE(loader->getChildByName<rt::TextField>("tf")) << "MapLoaderSkin has no text field tf";
    for (const char* name : {"btnMskBmd", "huoxingbm", "robotshooterbasebmd1", "robotshooterbmd2", "shopBgBmd",
                             "ttlBgBmd", "ttlBmd", "ttllightbm"}) {
        auto bitmap = content::make<rt::BitmapData>(name);
        ASSERT_TRUE(bitmap) << "the library has no bitmap class " << name;
        // Each bitmap class must be transparent and read 0xFFFFFFFF at its top-left pixel.
        EXPECT_TRUE(bitmap->transparent()) << name;
        EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFFFFFFu) << name;
    }
}

}  // namespace
