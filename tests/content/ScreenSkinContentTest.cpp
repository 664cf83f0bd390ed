#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Symbol.h"

// The skins of the transition, title, final and story screens: the frames,
// labels and named children the screens use, and buttons that take their own
// clicks.
namespace {

using rt::MovieClip;
using rt::MovieClipPtr;

// Whether a click on the middle of a button reaches the button itself, not
// something drawn over it, with the skin alone on the stage.
bool takesItsClick(const MovieClipPtr& skin, const rt::DisplayObject& button) {
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(skin);
    const rt::Rectangle box = button.getBounds(stage.get());
    const bool taken = rt::HitTest::targetAt(*stage, rt::Point(box.x + box.width / 2, box.y + box.height / 2)).get() == &button;
    stage->removeChild(skin.get());
    return taken;
}

bool stopsOn(const MovieClip& clip, int frame) { return clip.symbol()->frames.at(frame - 1).stop; }

TEST(ScreenSkinContentTest, TheTransitionSkinStopsOnEveryFrameCoversThePointerAndFadesOut) {
    MovieClipPtr skin = content::make("PassSkin");
    ASSERT_TRUE(skin) << "the library has no movie clip PassSkin";
    ASSERT_EQ(skin->totalFrames(), 8);
    auto stage = std::make_shared<rt::Stage>();
    stage->addChild(skin);
    std::vector<std::uint32_t> alpha;
    for (int frame = 1; frame <= skin->totalFrames(); ++frame) {
        skin->gotoAndStop(frame);
        EXPECT_TRUE(stopsOn(*skin, frame)) << "frame " << frame << " plays on";
        for (rt::Point p : {rt::Point(0, 0), rt::Point(799, 0), rt::Point(400, 240), rt::Point(0, 479), rt::Point(799, 479)})
            EXPECT_EQ(rt::HitTest::targetAt(*stage, p), skin) << "frame " << frame << " lets (" << p.x << ", " << p.y << ") through";
        rt::BitmapData picture(800, 480, true, 0);
        picture.draw(*skin);
        alpha.push_back(picture.getPixel32(400, 240) >> 24);
    }
    EXPECT_EQ(alpha[0], 0u) << "frame 1 must leave the frozen picture in sight";
    EXPECT_EQ(alpha[1], 0xFFu) << "frame 2 must hide the change of screen";
    for (int frame = 3; frame <= 7; ++frame) EXPECT_LT(alpha[frame - 1], alpha[frame - 2]) << "frame " << frame << " does not fade";
}

TEST(ScreenSkinContentTest, TwoLanguageSkinsHaveAnEnglishThenAChinesePageWithTheSameChildren) {
    struct Skin {
        const char* name;
        std::vector<const char*> buttons;
        std::vector<const char*> clips;
    };
    const std::vector<Skin> skins = {
        {"TitleSkin", {"startBtn", "continueBtn", "helpBtn", "moreGameBtn"}, {"warningPad", "helpBar"}},
        {"FinalPadSkin", {"backBtn", "moreGameBtn"}, {}},
        {"Tolvadine_fla.twomoregame_144", {}, {}},
    };
    for (const Skin& s : skins) {
        SCOPED_TRACE(s.name);
        MovieClipPtr skin = content::make(s.name);
        ASSERT_TRUE(skin) << "the library has no movie clip " << s.name;
        ASSERT_EQ(skin->totalFrames(), 2);
        std::vector<rt::DisplayObjectPtr> children;
        for (const char* name : s.buttons) children.push_back(skin->getChildByName<rt::SimpleButton>(name));
        for (const char* name : s.clips) children.push_back(skin->getChildByName<MovieClip>(name));
        for (auto [frame, label] : {std::pair{1, "en"}, std::pair{2, "zh"}}) {
            skin->gotoAndStop(frame);
            EXPECT_TRUE(stopsOn(*skin, frame)) << "frame " << frame << " plays on";
            EXPECT_EQ(skin->currentFrameLabel(), label);
            for (std::size_t i = 0; i < children.size(); ++i) {
                const char* name = i < s.buttons.size() ? s.buttons[i] : s.clips[i - s.buttons.size()];
                ASSERT_TRUE(children[i]) << "no " << name << " of its kind";
                EXPECT_EQ(skin->getChildByName<rt::DisplayObject>(name), children[i]) << name << " is not the same on frame " << frame;
                if (i < s.buttons.size()) {
                    EXPECT_TRUE(takesItsClick(skin, *children[i])) << name << " on frame " << frame;
                }
            }
        }
    }
}

TEST(ScreenSkinContentTest, TheTitlesPanelsWaitOffTheStageWithTheirButtonsAndTheMoreGamesClipIsPlaced) {
    struct Panel {
        const char* name;
        double hiddenY;
        std::vector<const char*> buttons;
    };
    MovieClipPtr title = content::make("TitleSkin");
    ASSERT_TRUE(title);
    for (const Panel& p : {Panel{"warningPad", -480, {"yesBtn", "noBtn"}}, Panel{"helpBar", 480, {"hbackBtn"}}}) {
        SCOPED_TRACE(p.name);
        MovieClipPtr panel = title->getChildByName<MovieClip>(p.name);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->y(), p.hiddenY);
        const rt::Rectangle hidden = panel->getBounds(title.get());
        EXPECT_TRUE(hidden.bottom() <= 0 || hidden.y >= 480) << "the hidden panel shows on the stage";
        panel->setY(0);
        for (const char* name : p.buttons) {
            auto button = panel->getChildByName<rt::SimpleButton>(name);
            ASSERT_TRUE(button) << "no button " << name;
            EXPECT_TRUE(takesItsClick(title, *button)) << name;
        }
        panel->setY(p.hiddenY);
    }
    bool placed = false;
    for (int i = 0; i < title->numChildren(); ++i) {
        const rt::Symbol* symbol = title->getChildAt<rt::DisplayObject>(i)->symbol();
        placed = placed || (symbol && symbol->className == "Tolvadine_fla.twomoregame_144");
    }
    EXPECT_TRUE(placed) << "the title has no more-games clip";
}

TEST(ScreenSkinContentTest, TheStorySkinHasOneStoppingFrameWithItsNextButton) {
    MovieClipPtr story = content::make("StorySkin");
    ASSERT_TRUE(story) << "the library has no movie clip StorySkin";
    EXPECT_EQ(story->totalFrames(), 1);
    EXPECT_TRUE(stopsOn(*story, 1));
    auto next = story->getChildByName<rt::SimpleButton>("snextBtn");
    ASSERT_TRUE(next) << "StorySkin has no button snextBtn";
    EXPECT_TRUE(takesItsClick(story, *next));
}

}  // namespace
