/*
 * Checks the authored screen skins, each built by name through content::make, against what the
 * screens expect of them. A table lists each skin's button names and other named children. The
 * first two tests walk that table: each skin must have two stopped frames labelled en then zh that
 * keep the same child objects, and each button must be the hit target at its own centre on both
 * frames. Later tests look at single skins: the level selector, the developer bar, the shop pad's
 * two pages, the transition skin, the title's sliding panels and the story skin. takesItsClick
 * puts a skin alone on a fresh stage for each hit test and takes it off again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "fixtures/DisplayFixtures.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

// The skins of the screens: the frames, named children and level numbers the
// screens rely on, and buttons that take their own clicks.
namespace {

using rt::DisplayObject;
using rt::MovieClip;

using Names = std::vector<std::string>;

// True when every frame of the clip's symbol is marked to stop, so the clip never advances by
// itself; a symbol with no frames also passes.
bool allFramesStop(const MovieClip& clip) {
    for (const auto& frame : clip.symbol()->frames)
        if (!frame.stop) return false;
    return true;
}

// Inclusive on all four edges, so a rectangle covers itself; e.g. an outer box 0..10 covers an
// inner box 2..10 because 10 >= 10.
bool covers(const rt::Rectangle& outer, const rt::Rectangle& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

// Strict comparisons, so boxes that only touch do not count: a box at x 0 with width 10 (right 10)
// and one starting at x 10 give 10 < 10, false.
bool overlaps(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// One row of the skin table: each name in buttons must be found as rt::SimpleButton and take its
// own click, while others need only exist and stay the same object across the language change.
struct Skin {
    const char* name;
    Names buttons;
    Names others;
};

// The last entry has empty lists, so for it the tests check only the two stopped frames and their
// labels.
const std::vector<Skin> kSkins = {
    {"WinPadSkin", {"nextBtn", "backBtn", "shopBtn", "moreGameBtn"}, {}},
    {"LosePadSkin", {"againBtn", "backBtn", "shopBtn", "moreGameBtn"}, {}},
    {"SelectSkin", {"backBtn", "shopBtn"}, {"sbs", "cheatBar"}},
    {"ShopSkin", {"backBtn", "nextBtn", "pageBtn1", "pageBtn2"}, {"coinNum", "shopPad"}},
    {"TitleSkin", {"startBtn", "continueBtn", "helpBtn", "moreGameBtn"}, {"warningPad", "helpBar", "moreGames"}},
    {"FinalPadSkin", {"backBtn", "moreGameBtn"}, {}},
    {"Tolvadine_fla.twomoregame_144", {}, {}},
};

// Whether a click on the middle of a button reaches the button itself, not
// something drawn over it, with the skin alone on the stage.
bool takesItsClick(const std::shared_ptr<MovieClip>& skin, const DisplayObject& button) {
    // A new stage per call keeps earlier skins out of the hit test.
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(skin);
    // Bounds are taken in stage coordinates so the centre point is in the space HitTest::targetAt
    // searches; e.g. a box at (100, 40) of 80 by 20 gives the point (140, 50).
    const rt::Rectangle box = button.getBounds(stage.get());
    const rt::Point middle(box.x + box.width / 2, box.y + box.height / 2);
    // Compared by address: a hit on anything drawn above the button, or on a child inside it, is
    // not the button and fails.
    const bool taken = rt::HitTest::targetAt(*stage, middle).get() == &button;
    // Taken off again so the same skin can be put on the next fresh stage in a later call.
    stage->removeChild(skin.get());
    return taken;
}

// The language frame changes under code that has set the children up: the
// named children must carry on as the same objects.
TEST(ScreenSkinContentTest, EachSkinHasAnEnglishThenAChineseStoppedFrameWithTheSameChildren) {
    for (const Skin& s : kSkins) {
        SCOPED_TRACE(s.name);
        auto skin = content::make(s.name);
        ASSERT_TRUE(skin) << "the library has no movie clip " << s.name;
        ASSERT_EQ(skin->totalFrames(), 2);
        EXPECT_TRUE(allFramesStop(*skin));
        EXPECT_EQ(skin->currentFrameLabel(), "en");
        // Buttons and other names go in one list, so onFirst[i] lines up with all[i] after the
        // frame change.
        Names all = s.buttons;
        all.insert(all.end(), s.others.begin(), s.others.end());
        std::vector<std::shared_ptr<DisplayObject>> onFirst;
        // Pointers are captured on the en frame; a missing child is stored as null and reported
        // after the switch.
        for (const std::string& name : all) onFirst.push_back(skin->getChildByName(name));
        for (const std::string& name : s.buttons)
            EXPECT_TRUE(skin->getChildByName<rt::SimpleButton>(name)) << name << " is no button";
        // No named child may be replaced on the zh frame, since code that set it up would be left
        // holding an object no longer shown.
        skin->gotoAndStop(2);
        EXPECT_EQ(skin->currentFrameLabel(), "zh");
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(onFirst[i]) << "no " << all[i];
            // Shared pointers compare by object, so this checks identity, not just a child with
            // the same name.
            EXPECT_EQ(skin->getChildByName(all[i]), onFirst[i]) << all[i] << " is made anew on frame 2";
        }
    }
}

TEST(ScreenSkinContentTest, EveryButtonTakesItsOwnClickOnBothPages) {
    for (const Skin& s : kSkins) {
        auto skin = content::make(s.name);
        ASSERT_TRUE(skin) << "the library has no movie clip " << s.name;
        // Both language frames are tried, since each may lay out its art differently over the same
        // buttons.
        for (int frame : {1, 2}) {
            skin->gotoAndStop(frame);
            for (const std::string& name : s.buttons) {
                auto button = skin->getChildByName(name);
                ASSERT_TRUE(button) << s.name << " has no " << name;
                EXPECT_TRUE(takesItsClick(skin, *button)) << s.name << "." << name << " on frame " << frame;
            }
        }
    }
}

TEST(ScreenSkinContentTest, TheLevelButtonsAreNineClipsNumberedOneToNineOverTheLevelPictures) {
    auto skin = content::make("SelectSkin");
    ASSERT_TRUE(skin);
    auto sbs = skin->getChildByName<MovieClip>("sbs");
    ASSERT_TRUE(sbs);
    EXPECT_EQ(sbs->symbol()->className, "Tolvadine_fla.sbs_171");
    EXPECT_TRUE(allFramesStop(*sbs));
    // Exactly nine children, so no extra art inside sbs can sit above a level button.
    ASSERT_EQ(sbs->numChildren(), 9) << "every child of sbs is a level button";
    // Children at lower indices of the skin are drawn beneath sbs; only those count as the picture
    // under a button.
    const int sbsIndex = skin->getChildIndex(sbs.get());
    for (int num = 1; num <= 9; ++num) {
        SCOPED_TRACE("level " + std::to_string(num));
        // Names run from __id16_ for level 1 to __id24_ for level 9, 15 plus the level number.
        auto button = sbs->getChildByName<MovieClip>("__id" + std::to_string(15 + num) + "_");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->prop("num"), std::to_string(num));
        EXPECT_TRUE(allFramesStop(*button));
        const rt::Rectangle box = button->getBounds(skin.get());
        bool pictured = false;
        // All bounds are in the skin's space; one overlap with any lower child is enough.
        for (int i = 0; i < sbsIndex; ++i) pictured = pictured || overlaps(skin->getChildAt(i)->getBounds(skin.get()), box);
        EXPECT_TRUE(pictured) << "nothing lies beneath the button to show once it is open";
    }
}

TEST(ScreenSkinContentTest, TheDeveloperBarHasItsInputFieldAndButton) {
    auto skin = content::make("SelectSkin");
    // A missing skin gives a null bar, so the single ASSERT reports both cases.
    auto bar = skin ? skin->getChildByName<MovieClip>("cheatBar") : nullptr;
    ASSERT_TRUE(bar);
    auto field = bar->getChildByName<rt::TextField>("tf");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->type(), rt::TextField::Type::Input);
    EXPECT_TRUE(bar->getChildByName<rt::SimpleButton>("cheatBtn"));
}

TEST(ScreenSkinContentTest, TheShopPadSellsGunsOnPageOneAndSuppliesOnPageTwo) {
    auto skin = content::make("ShopSkin");
    auto pad = skin ? skin->getChildByName<MovieClip>("shopPad") : nullptr;
    ASSERT_TRUE(pad);
    ASSERT_EQ(pad->totalFrames(), 2);
    EXPECT_TRUE(allFramesStop(*pad));
    EXPECT_TRUE(skin->getChildByName<rt::TextField>("coinNum"));

    // Guns 3 to 7 each need a buy button, an owned mark and a cost field on page one.
    for (int id = 3; id <= 7; ++id) {
        SCOPED_TRACE("gun " + std::to_string(id));
        const std::string n = std::to_string(id);
        auto button = pad->getChildByName<rt::SimpleButton>("gunBtn" + n);
        auto sold = pad->getChildByName<rt::DisplayObjectContainer>("sold" + n);
        ASSERT_TRUE(button && sold);
        EXPECT_TRUE(pad->getChildByName<rt::TextField>("cost" + n));
        // Both bounds are in the pad's space; the mark must reach every edge of the button, edges
        // included.
        EXPECT_TRUE(covers(sold->getBounds(pad.get()), button->getBounds(pad.get())))
            << "the owned mark must cover the whole buy button";
        // A higher child index is drawn later, so the mark sits over the button and the pointer
        // meets it first.
        EXPECT_GT(pad->getChildIndex(sold.get()), pad->getChildIndex(button.get())) << "the owned mark lies over it";
    }

    pad->gotoAndStop(2);
    const Names fields{"hpCost", "dfCost", "grenadeCost", "hpAdd", "dfAdd", "grenadeAdd", "cntHp", "cntDf", "cntGrenade"};
    for (const char* name : {"hlpBtn", "defBtn", "greBtn"}) {
        auto button = pad->getChildByName<rt::SimpleButton>(name);
        ASSERT_TRUE(button) << "no " << name;
        for (const std::string& f : fields) {
            auto field = pad->getChildByName<rt::TextField>(f);
            ASSERT_TRUE(field) << "no text field " << f;
            // Any overlap fails, even a partial one, because a text field placed over a button
            // could take the press meant for it.
            EXPECT_FALSE(overlaps(field->getBounds(pad.get()), button->getBounds(pad.get())))
                << f << " lies over " << name << " and would take its press";
        }
    }
    // Checked after the switch: the gun buttons must not remain as children on page two.
    EXPECT_FALSE(pad->getChildByName("gunBtn3")) << "page 1 is gone on page 2";
}

TEST(ScreenSkinContentTest, TheTransitionSkinStopsOnEveryFrameCoversThePointerAndFadesOut) {
    std::shared_ptr<MovieClip> skin = content::make("PassSkin");
    ASSERT_TRUE(skin) << "the library has no movie clip PassSkin";
    ASSERT_EQ(skin->totalFrames(), 8);
    EXPECT_TRUE(allFramesStop(*skin));
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(skin);
    std::vector<std::uint32_t> alpha;
    for (int frame = 1; frame <= skin->totalFrames(); ++frame) {
        skin->gotoAndStop(frame);
        // The four corners of the 800 by 480 stage and its centre; on every frame each must hit
        // the skin itself, so the pointer reaches nothing beneath.
        for (rt::Point p : {rt::Point(0, 0), rt::Point(799, 0), rt::Point(400, 240), rt::Point(0, 479), rt::Point(799, 479)})
            EXPECT_EQ(rt::HitTest::targetAt(*stage, p), skin)
                << "frame " << frame << " lets (" << p.x << ", " << p.y << ") through";
        // A transparent bitmap cleared to zero, so after drawing, the top byte of a pixel is the
        // skin's own alpha at that point.
        rt::BitmapData picture(800, 480, true, 0);
        picture.draw(*skin);
        // The centre pixel's alpha for frame f lands in alpha[f - 1].
        alpha.push_back(picture.getPixel32(400, 240) >> 24);
    }
    EXPECT_EQ(alpha[0], 0u) << "frame 1 must leave the frozen picture in sight";
    EXPECT_EQ(alpha[1], 0xFFu) << "frame 2 must hide the change of screen";
    // Each of frames 3 to 7 must be strictly more transparent than the frame before; frame 3 is
    // compared with frame 2's full 0xFF.
    for (int frame = 3; frame <= 7; ++frame)
        EXPECT_LT(alpha[frame - 1], alpha[frame - 2]) << "frame " << frame << " does not fade";
}

TEST(ScreenSkinContentTest, TheTitlesPanelsWaitOffTheStageWithTheirButtonsAndTheMoreGamesClipIsPlaced) {
    struct Panel {
        const char* name;
        double hiddenY;
        std::vector<const char*> buttons;
    };
    std::shared_ptr<MovieClip> title = content::make("TitleSkin");
    ASSERT_TRUE(title);
    for (const Panel& p : {Panel{"warningPad", -480, {"yesBtn", "noBtn"}}, Panel{"helpBar", 480, {"hbackBtn"}}}) {
        SCOPED_TRACE(p.name);
        std::shared_ptr<MovieClip> panel = title->getChildByName<MovieClip>(p.name);
        ASSERT_TRUE(panel);
        // warningPad waits above the stage at -480 and helpBar below it at 480.
        EXPECT_EQ(panel->y(), p.hiddenY);
        const rt::Rectangle hidden = panel->getBounds(title.get());
        // Bounds in the title's space must lie wholly above 0 or wholly from 480 down, so no row
        // of the panel shows on a 480-high stage.
        EXPECT_TRUE(hidden.bottom() <= 0 || hidden.y >= 480) << "the hidden panel shows on the stage";
        // Moved onto the stage only while its buttons are tried, since off the stage their centres
        // would hit nothing.
        panel->setY(0);
        for (const char* name : p.buttons) {
            auto button = panel->getChildByName<rt::SimpleButton>(name);
            ASSERT_TRUE(button) << "no button " << name;
            EXPECT_TRUE(takesItsClick(title, *button)) << name;
        }
        // Put back before the next panel is tried, so it cannot lie over that panel's buttons.
        panel->setY(p.hiddenY);
    }
    auto moreGames = title->getChildByName("moreGames");
    ASSERT_TRUE(moreGames);
    // moreGames must be an instance of the symbol that also ends kSkins.
    EXPECT_EQ(moreGames->symbol()->className, "Tolvadine_fla.twomoregame_144");
}

// A shown panel hides the title: the picture is the same with everything else hidden.
TEST(ScreenSkinContentTest, TheTitlesPanelsHideTheWholeTitleWhenShown) {
    for (const char* name : {"warningPad", "helpBar"}) {
        for (int frame : {1, 2}) {
            SCOPED_TRACE(std::string(name) + " on frame " + std::to_string(frame));
            // A fresh title for each panel and frame, since the visibility changes below are never
            // undone.
            std::shared_ptr<MovieClip> title = content::make("TitleSkin");
            ASSERT_TRUE(title);
            title->gotoAndStop(frame);
            auto panel = title->getChildByName(name);
            ASSERT_TRUE(panel);
            panel->setY(0);
            // Both drawings start from the same opaque black fill, so any pixel the other children
            // add shows up as a difference.
            rt::BitmapData shown(800, 480, false, 0xFF000000);
            shown.draw(*title);
            for (int i = 0; i < title->numChildren(); ++i)
                if (title->getChildAt(i) != panel) title->getChildAt(i)->setVisible(false);
            rt::BitmapData alone(800, 480, false, 0xFF000000);
            alone.draw(*title);
            // Zero differing pixels means the panel alone decides every pixel of the 800 by 480
            // picture.
            EXPECT_EQ(fixtures::differingPixels(shown, alone), 0) << "pixels of the title show through the panel";
        }
    }
}

TEST(ScreenSkinContentTest, TheStorySkinHasOneStoppingFrameWithItsNextButton) {
    std::shared_ptr<MovieClip> story = content::make("StorySkin");
    ASSERT_TRUE(story) << "the library has no movie clip StorySkin";
    EXPECT_EQ(story->totalFrames(), 1);
    EXPECT_TRUE(allFramesStop(*story));
    auto next = story->getChildByName<rt::SimpleButton>("snextBtn");
    ASSERT_TRUE(next) << "StorySkin has no button snextBtn";
    EXPECT_TRUE(takesItsClick(story, *next));
}

}  // namespace
