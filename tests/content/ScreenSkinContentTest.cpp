#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"

// The skins of the win, lose, level-select and shop screens: the frames,
// named children and level numbers the screens rely on.
namespace {

using rt::DisplayObject;
using rt::MovieClip;

using Names = std::vector<std::string>;

bool allFramesStop(const MovieClip& clip) {
    for (const auto& frame : clip.symbol()->frames)
        if (!frame.stop) return false;
    return true;
}

bool covers(const rt::Rectangle& outer, const rt::Rectangle& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

bool overlaps(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

struct Skin {
    const char* name;
    Names buttons;
    Names others;
};

const std::vector<Skin> kSkins = {
    {"WinPadSkin", {"nextBtn", "backBtn", "shopBtn", "moreGameBtn"}, {}},
    {"LosePadSkin", {"againBtn", "backBtn", "shopBtn", "moreGameBtn"}, {}},
    {"SelectSkin", {"backBtn", "shopBtn"}, {"sbs", "cheatBar"}},
    {"ShopSkin", {"backBtn", "nextBtn", "pageBtn1", "pageBtn2"}, {"coinNum", "shopPad"}},
};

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
        Names all = s.buttons;
        all.insert(all.end(), s.others.begin(), s.others.end());
        std::vector<std::shared_ptr<DisplayObject>> onFirst;
        for (const std::string& name : all) onFirst.push_back(skin->getChildByName(name));
        for (const std::string& name : s.buttons)
            EXPECT_TRUE(skin->getChildByName<rt::SimpleButton>(name)) << name << " is no button";
        skin->gotoAndStop(2);
        EXPECT_EQ(skin->currentFrameLabel(), "zh");
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(onFirst[i]) << "no " << all[i];
            EXPECT_EQ(skin->getChildByName(all[i]), onFirst[i]) << all[i] << " is made anew on frame 2";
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
    ASSERT_EQ(sbs->numChildren(), 9) << "every child of sbs is a level button";
    const int sbsIndex = skin->getChildIndex(sbs.get());
    for (int num = 1; num <= 9; ++num) {
        SCOPED_TRACE("level " + std::to_string(num));
        auto button = sbs->getChildByName<MovieClip>("__id" + std::to_string(15 + num) + "_");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->prop("num"), std::to_string(num));
        EXPECT_TRUE(allFramesStop(*button));
        const rt::Rectangle box = button->getBounds(skin.get());
        bool pictured = false;
        for (int i = 0; i < sbsIndex; ++i) pictured = pictured || overlaps(skin->getChildAt(i)->getBounds(skin.get()), box);
        EXPECT_TRUE(pictured) << "nothing lies beneath the button to show once it is open";
    }
}

TEST(ScreenSkinContentTest, TheDeveloperBarHasItsInputFieldAndButton) {
    auto skin = content::make("SelectSkin");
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

    for (int id = 3; id <= 7; ++id) {
        SCOPED_TRACE("gun " + std::to_string(id));
        const std::string n = std::to_string(id);
        auto button = pad->getChildByName<rt::SimpleButton>("gunBtn" + n);
        auto sold = pad->getChildByName<rt::DisplayObjectContainer>("sold" + n);
        ASSERT_TRUE(button && sold);
        EXPECT_TRUE(pad->getChildByName<rt::TextField>("cost" + n));
        EXPECT_TRUE(covers(sold->getBounds(pad.get()), button->getBounds(pad.get())))
            << "the owned mark must cover the whole buy button";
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
            EXPECT_FALSE(overlaps(field->getBounds(pad.get()), button->getBounds(pad.get())))
                << f << " lies over " << name << " and would take its press";
        }
    }
    EXPECT_FALSE(pad->getChildByName("gunBtn3")) << "page 1 is gone on page 2";
}

}  // namespace
