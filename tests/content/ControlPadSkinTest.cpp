/*
 * Checks the shipped ControlPadSkin symbol, which comes from the shared library. The checks cover
 * the named children that the screen and the world write, their kinds and frame counts, where the
 * bars and the stick area are registered, and that nothing covers the middle of the screen. The
 * free tests each build a fresh skin through skin() and child(), and both return null rather than
 * throw when a symbol or child is missing. ControlPadScreenTest defines ControlPadSkin in the
 * current domain and builds the real screen through GameManager::createScene over a grey
 * rectangle. It drives that screen with injected pointer input and screenshots, and its destructor
 * restores every global the tests change.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "fixtures/AppTestAccess.h"
#include "fixtures/DisplayFixtures.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/UI/ControlPad.h"
#include "game/media/SoundEngine.h"
#include "game/tools/KeyState.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/Runtime.h"
#include "runtime/render/Screenshot.h"
#include "runtime/system/ApplicationDomain.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Multitouch.h"

// The control screen's skin as shipped: the children that the screen and the
// world write by name, where they are drawn from, and the screen made from it
// over a plain stand-in for the level.
namespace {

using game::GameManager;
using game::KeyState;
using rt::Input;
using rt::MovieClip;
using rt::Rectangle;

// The middle half of the screen each way, where the fighting is: the skin leaves it clear.
const Rectangle kMiddle(200, 120, 400, 240);
// The whole 800 by 480 screen, which every part of the skin must stay inside.
const Rectangle kScreen(0, 0, 800, 480);

// A new skin on each call, so a test that resizes or moves children cannot affect another; null
// when the library lacks the symbol.
std::shared_ptr<MovieClip> skin() { return content::make("ControlPadSkin"); }

// A missing parent gives null instead of a crash, so lookups can be chained as child(child(pad,
// a), b).
template <class T = MovieClip>
std::shared_ptr<T> child(const std::shared_ptr<MovieClip>& parent, const std::string& name) {
    return parent ? parent->getChildByName<T>(name) : nullptr;
}

// Strict overlap: rectangles that only share an edge do not count, so a part ending exactly at x
// 200 still clears kMiddle.
bool overlaps(const Rectangle& a, const Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(ControlPadSkinTest, EveryChildTheScreenAndTheWorldUseIsThereAsItsKind) {
    auto pad = skin();
    ASSERT_TRUE(pad) << "the library has no movie clip ControlPadSkin";
    for (const char* name : {"lvNum", "bulletNum", "tBulletNum", "coinNum", "killNum", "ttf"})
        EXPECT_TRUE(child<rt::TextField>(pad, name)) << "no text field " << name;
    for (const char* name : {"restartBtn", "returnBtn"})
        EXPECT_TRUE(child<rt::SimpleButton>(pad, name)) << "no button " << name;
    // gunIcon needs exactly 7 frames, and soundBtn and vkInfo need 2 each; the other clips must
    // have a single frame.
    const std::map<std::string, int> frames = {{"hpStick", 1}, {"hpBase", 1},  {"gunIcon", 7},     {"bossHp", 1},
                                               {"soundBtn", 2}, {"vBtns", 1},  {"arrTouchPad", 1}, {"vkInfo", 2}};
    for (const auto& [name, count] : frames) {
        auto clip = child(pad, name);
        ASSERT_TRUE(clip) << "no movie clip " << name;
        EXPECT_EQ(clip->totalFrames(), count) << name;
    }
    EXPECT_TRUE(child(child(pad, "bossHp"), "stick")) << "bossHp has no movie clip stick";
    EXPECT_TRUE(child(child(pad, "arrTouchPad"), "tp")) << "arrTouchPad has no movie clip tp";
    EXPECT_TRUE(child(pad, "vBtns")->symbol()->isA("Tolvadine_fla.vBtns_207"));
    EXPECT_TRUE(child(pad, "vkInfo")->symbol()->isA("Tolvadine_fla.vkInfo_206"));
}

TEST(ControlPadSkinTest, TheKeyHelpHasTheChineseThenTheEnglishFrame) {
    auto help = child(skin(), "vkInfo");
    ASSERT_TRUE(help);
    // Frame 1 must be labelled zh and frame 2 en; the screen test below expects en once the
    // language is set to en.
    help->gotoAndStop(1);
    EXPECT_EQ(help->currentFrameLabel(), "zh");
    help->gotoAndStop(2);
    EXPECT_EQ(help->currentFrameLabel(), "en");
}

// Each child of vBtns becomes a key button named "kc" + key code.
TEST(ControlPadSkinTest, TheKeyClipsAreKc73ToKc76AndNothingElse) {
    auto keys = child(skin(), "vBtns");
    ASSERT_TRUE(keys);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"kc76", "click"}, {"kc74", "press"}, {"kc75", "click"}, {"kc73", "click"}};
    // The count is checked first so that expected[i] below is never read past its end.
    ASSERT_EQ(keys->numChildren(), static_cast<int>(expected.size()));
    // Children are compared by index, so the order matters: kc76 must come first and kc73 last,
    // and only kc74 has type press.
    for (int i = 0; i < keys->numChildren(); ++i) {
        auto key = keys->getChildAt<MovieClip>(i);
        ASSERT_TRUE(key) << "child " << i << " of vBtns is not a movie clip";
        EXPECT_EQ(key->name(), expected[i].first);
        EXPECT_EQ(key->prop("type"), expected[i].second) << key->name();
    }
}

// The screen tells its targets apart by name: the toggle and the keys must be
// the deepest interactive objects under the pointer, so they hold shapes only.
TEST(ControlPadSkinTest, TheToggleAndTheKeysHoldNothingThatTakesThePointerFromThem) {
    auto pad = skin();
    std::vector<std::shared_ptr<MovieClip>> targets;
    auto toggle = child(pad, "soundBtn");
    targets.push_back(toggle);
    for (int i = 0; i < child(pad, "vBtns")->numChildren(); ++i)
        targets.push_back(child(pad, "vBtns")->getChildAt<MovieClip>(i));
    // Both frames of the toggle are checked because its children can differ between frames; the
    // key clips are checked again on each pass.
    for (int frame : {1, 2}) {
        toggle->gotoAndStop(frame);
        for (const auto& target : targets)
            for (int i = 0; i < target->numChildren(); ++i)
                EXPECT_TRUE(target->getChildAt<rt::Shape>(i)) << target->name() << " holds a child that is not a shape";
    }
}

// The world writes the bars' width and the boss bar's scaleX: they must grow
// and shrink from their left edges.
TEST(ControlPadSkinTest, TheBarsAreDrawnFromTheirLeftEdges) {
    auto pad = skin();
    auto hpStick = child(pad, "hpStick");
    auto hpBase = child(pad, "hpBase");
    auto bossStick = child(child(pad, "bossHp"), "stick");
    ASSERT_TRUE(hpStick && hpBase && bossStick);
    for (const auto& bar : {hpStick, hpBase, bossStick}) {
        // Bounds in the bar's own space starting at x 0 put the registration point on the left
        // edge, so width and scale changes leave that edge in place.
        EXPECT_DOUBLE_EQ(bar->getBounds(bar.get()).x, 0) << bar->name();
        EXPECT_GT(bar->height(), 0) << bar->name();
    }
    // If a bar scaled about any point other than its left edge, its left bound on the pad would no
    // longer equal x() after these writes.
    hpStick->setWidth(30);
    hpBase->setWidth(38);
    bossStick->setScaleX(0.25);
    EXPECT_DOUBLE_EQ(hpStick->getBounds(pad.get()).x, hpStick->x());
    EXPECT_DOUBLE_EQ(hpBase->getBounds(pad.get()).x, hpBase->x());
    // 38 - 30 = 8, so a frame centred on its bar extends 4 px past it on each side.
    EXPECT_DOUBLE_EQ(hpStick->x() - hpBase->x(), 4) << "the frame is 8 wider: 4 each side";
    const Rectangle stick = hpStick->getBounds(pad.get());
    const Rectangle frame = hpBase->getBounds(pad.get());
    EXPECT_DOUBLE_EQ(stick.y - frame.y, frame.bottom() - stick.bottom()) << "the bar is centred in its frame";
    // The boss stick is measured in its parent's space, where its scaleX of 0.25 applies.
    EXPECT_DOUBLE_EQ(bossStick->getBounds(bossStick->parent()).x, bossStick->x());
}

// Brightness of an ARGB pixel as a weighted sum of red, green and blue, with green counting most;
// alpha is ignored. White gives 255 and black gives 0.
double luminance(std::uint32_t argb) {
    return 0.2126 * ((argb >> 16) & 0xFF) + 0.7152 * ((argb >> 8) & 0xFF) + 0.0722 * (argb & 0xFF);
}

// At half of 3000 health: the bar and the health lost beside it each show one
// colour over dark, light and green ground, far apart in brightness.
TEST(ControlPadSkinTest, TheHealthBarIsTallAndShowsTheHealthLostInAColourOfItsOwn) {
    auto pad = skin();
    auto hpStick = child(pad, "hpStick");
    auto hpBase = child(pad, "hpBase");
    ASSERT_TRUE(hpStick && hpBase);
    hpBase->setWidth(38);
    // The bar is 15 wide, half of the 30 it is given at full health elsewhere in these tests.
    hpStick->setWidth(15);
    EXPECT_GE(hpStick->height(), 10);
    const Rectangle bar = hpStick->getBounds(pad.get());
    const int y = static_cast<int>(bar.y + bar.height / 2);
    // kept samples 7 px into the 15 px bar. lost samples 22 px in, past the bar's end but within
    // the 30 px it would fill at full health.
    const int kept = static_cast<int>(bar.x + 7), lost = static_cast<int>(bar.x + 22);
    std::vector<std::uint32_t> keptColours, lostColours;
    // Three opaque grounds: if either sample lets the ground through, its colour changes between
    // the three shots.
    for (std::uint32_t ground : {0xFF000000u, 0xFFFFFFFFu, 0xFF30A040u}) {
        rt::BitmapData shot(800, 480, false, ground);
        shot.draw(*pad);
        keptColours.push_back(shot.getPixel32(kept, y));
        lostColours.push_back(shot.getPixel32(lost, y));
    }
    for (std::size_t i = 1; i < keptColours.size(); ++i) {
        EXPECT_EQ(keptColours[i], keptColours[0]) << "the bar shows the ground through";
        EXPECT_EQ(lostColours[i], lostColours[0]) << "the health lost shows the ground through";
    }
    // The kept part must be more than 100 brightness units, on the 0 to 255 scale, brighter than
    // the lost part.
    EXPECT_GT(luminance(keptColours[0]) - luminance(lostColours[0]), 100);
}

// The dead zone and the knob's reach are measured from the area's origin.
TEST(ControlPadSkinTest, TheStickAreaAndItsKnobAreCentredOnTheAreasOrigin) {
    auto area = child(skin(), "arrTouchPad");
    auto knob = child(area, "tp");
    ASSERT_TRUE(area && knob);
    const Rectangle a = area->getBounds(area.get());
    // x + right near 0 means the left edge is minus the right edge, so the area is symmetric about
    // its origin within a pixel.
    EXPECT_NEAR(a.x + a.right(), 0, 1);
    EXPECT_NEAR(a.y + a.bottom(), 0, 1);
    EXPECT_GT(a.width / 2, 50) << "the knob's reach of 50 lies inside the area";
    // At rest the knob sits exactly on the area's origin.
    EXPECT_EQ(knob->x(), 0);
    EXPECT_EQ(knob->y(), 0);
    const Rectangle k = knob->getBounds(knob.get());
    EXPECT_NEAR(k.x + k.right(), 0, 1);
    EXPECT_NEAR(k.y + k.bottom(), 0, 1);
}

TEST(ControlPadSkinTest, EverythingIsOnTheScreenAndNothingCoversItsMiddle) {
    auto pad = skin();
    // Each child is measured in pad space, so the check covers the skin as it would be placed on
    // an 800 by 480 screen.
    for (int i = 0; i < pad->numChildren(); ++i) {
        auto part = pad->getChildAt(i);
        const Rectangle b = part->getBounds(pad.get());
        EXPECT_FALSE(overlaps(b, kMiddle)) << part->name() << " covers the middle of the play area";
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= kScreen.right() && b.bottom() <= kScreen.bottom())
            << part->name() << " leaves the screen";
    }
}

// The screen made from the shipped skin, over a plain grey stand-in for the
// level, in a headless runtime.
class ControlPadScreenTest : public ::testing::Test {
protected:
    // Saves any existing ControlPadSkin definition before replacing it, so the destructor can put
    // it back.
    ControlPadScreenTest() {
        auto& domain = rt::ApplicationDomain::currentDomain();
        if (const rt::ClassDefinition* previous = domain.getDefinition("ControlPadSkin")) previousSkin = *previous;
        // The definition builds the shipped symbol from the shared library; its second function
        // returns false for every object passed to it.
        domain.define("ControlPadSkin", rt::ClassDefinition{
                                            [] { return content::library().symbol("ControlPadSkin")->instantiate(); },
                                            [](const rt::Object&) { return false; }});
        // The language is set to English, so the key help is expected on its en frame.
        rt::Capabilities::setLanguage("en");
        game::AppTestAccess::resetInstance();
        // A fresh scene container holding a full-screen grey rectangle, added to the stage so
        // screenshots show it wherever the skin leaves the screen clear.
        GameManager::ctn = std::make_shared<MovieClip>();
        GameManager::ctn->addChild(fixtures::rectShape(0, 0, 800, 480, kLevelGrey));
        runtime.stage()->addChild(GameManager::ctn);
        KeyState::ins().resetKey();
    }
    // Restores each global the tests touch: the skin definition, the scene container and list,
    // level data, volume, keys, touch support, capabilities and the app instance. Every test
    // therefore starts from the same state.
    ~ControlPadScreenTest() override {
        auto& domain = rt::ApplicationDomain::currentDomain();
        if (previousSkin) domain.define("ControlPadSkin", *previousSkin);
        else domain.undefine("ControlPadSkin");
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
        game::DataManager::lvNum = 0;
        game::DataManager::resetLevelData();
        game::SoundEngine::ins().setVol(1);
        KeyState::ins().resetKey();
        rt::Multitouch::reset();
        rt::Capabilities::reset();
        game::AppTestAccess::resetInstance();
    }

    std::shared_ptr<game::ControlPad> open() {
        // Null if the scene made is not a ControlPad; one tick lets it run its first frame before
        // the test looks at it.
        auto pad = std::dynamic_pointer_cast<game::ControlPad>(GameManager::createScene(game::SceneName::ctrlPad));
        runtime.tick();
        return pad;
    }

    rt::BitmapDataPtr screenshot() {
        // The process id in the file name keeps concurrent runs from sharing a file, and the file
        // is removed once read back.
        const std::string path = ::testing::TempDir() + "velk-controlpad-" + std::to_string(::getpid()) + ".png";
        rt::Screenshot::write(*runtime.stage(), path);
        rt::BitmapDataPtr shot = rt::PngCodec::read(path);
        std::remove(path.c_str());
        return shot;
    }

    // The centre of a part of the skin, in stage coordinates.
    static rt::Point centreOf(const rt::DisplayObject& part) {
        // Bounds in stage coordinates, so the centre can be fed straight to injected pointer
        // events.
        const Rectangle onStage = part.getBounds(part.stage());
        return rt::Point(onStage.x + onStage.width / 2, onStage.y + onStage.height / 2);
    }

    void pointer(Input::Kind kind, const rt::Point& at) {
        // The tick after injecting lets the event be handled before the caller checks its effect.
        runtime.inject(Input::pointer(kind, at.x, at.y));
        runtime.tick();
    }

    static constexpr std::uint32_t kLevelGrey = 0xFF707070;
    std::optional<rt::ClassDefinition> previousSkin;
    rt::Runtime runtime;
};

// With touch, so that every part of the skin shows.
TEST_F(ControlPadScreenTest, TheScreenshotShowsTheHeadUpDisplayAndLeavesTheMiddleToTheLevel) {
    rt::Multitouch::setSupportsTouchEvents(true);
    // The level alone, captured before the screen exists, as the reference for every comparison
    // below.
    const rt::BitmapDataPtr level = screenshot();
    game::DataManager::lvNum = 3;
    auto pad = open();
    ASSERT_TRUE(pad);
    // What the world writes on a render pass, with a boss on the bar.
    auto body = pad->body;
    child<rt::TextField>(body, "bulletNum")->setText("23/30");
    child<rt::TextField>(body, "tBulletNum")->setText("3");
    child<rt::TextField>(body, "coinNum")->setText("12345");
    child<rt::TextField>(body, "killNum")->setText("678");
    child(body, "hpStick")->setWidth(30);
    child(body, "hpBase")->setWidth(38);
    child(body, "gunIcon")->gotoAndStop(5);
    // Captured before bossHp is made visible, to show the boss bar stays hidden until there is a
    // boss.
    const rt::BitmapDataPtr withoutBoss = screenshot();
    child(body, "bossHp")->setVisible(true);
    child(child(body, "bossHp"), "stick")->setScaleX(0.4);
    const rt::BitmapDataPtr shot = screenshot();
    ASSERT_EQ(shot->width(), 800);
    ASSERT_EQ(shot->height(), 480);

    for (const char* name : {"lvNum", "bulletNum", "tBulletNum", "coinNum", "killNum", "hpStick", "hpBase", "gunIcon",
                             "bossHp", "soundBtn", "restartBtn", "returnBtn", "arrTouchPad", "vBtns", "vkInfo"}) {
        auto part = body->getChildByName(name);
        ASSERT_TRUE(part) << name;
        // Each part must change at least one pixel within its own stage bounds compared with the
        // level-only shot.
        EXPECT_GT(fixtures::differingPixels(*level, *shot, part->getBounds(runtime.stage().get())), 0)
            << name << " is not drawn";
    }
    const Rectangle bossBar = child(body, "bossHp")->getBounds(runtime.stage().get());
    EXPECT_EQ(fixtures::differingPixels(*level, *withoutBoss, bossBar), 0) << "the boss bar shows before any boss";
    // With the boss bar shown, the middle of the screen must still match the level exactly.
    EXPECT_EQ(fixtures::differingPixels(*level, *shot, kMiddle), 0) << "the middle of the play area is covered";
    EXPECT_EQ(child(body, "vkInfo")->currentFrameLabel(), "en") << "the key help shows the edition's frame";
}

TEST_F(ControlPadScreenTest, FingersOnTheStickAndTheKeysHoldTheKeyboardsKeys) {
    rt::Multitouch::setSupportsTouchEvents(true);
    auto pad = open();
    ASSERT_TRUE(pad && pad->arrPad);
    auto area = child(pad->body, "arrTouchPad");
    // The stick's centre is the area's origin, converted to stage coordinates.
    const rt::Point centre = area->localToGlobal(rt::Point(0, 0));
    // 30 px right of the centre and 30 px up, since y grows downwards.
    pointer(Input::Kind::TouchBegin, rt::Point(centre.x + 30, centre.y - 30));
    runtime.tick();
    // Key codes 68 and 87 must both be held, which the message reads as right and up.
    EXPECT_TRUE(KeyState::ins().isDown(68) && KeyState::ins().isDown(87)) << "right and up";
    // The knob follows the finger to x 30, which is inside its reach of 50.
    EXPECT_NEAR(child(area, "tp")->x(), 30, 1e-9);
    pointer(Input::Kind::TouchEnd, rt::Point(centre.x + 30, centre.y - 30));
    EXPECT_FALSE(KeyState::ins().isDown(68) || KeyState::ins().isDown(87));

    auto keys = child(pad->body, "vBtns");
    pointer(Input::Kind::TouchBegin, centreOf(*child(keys, "kc75")));
    EXPECT_TRUE(KeyState::ins().isDown(75));
    // Sliding the finger from kc75 onto kc76 releases 75 and holds 76 without a new touch.
    pointer(Input::Kind::TouchMove, centreOf(*child(keys, "kc76")));
    EXPECT_FALSE(KeyState::ins().isDown(75));
    EXPECT_TRUE(KeyState::ins().isDown(76));
}

TEST_F(ControlPadScreenTest, ClicksOnTheToggleAndTheButtonsReachTheScreenByName) {
    auto pad = open();
    ASSERT_TRUE(pad);
    // A full mouse down and up at the centre of the named child, each followed by a tick.
    auto clickAt = [&](const char* name) {
        const rt::Point at = centreOf(*pad->body->getChildByName(name));
        pointer(Input::Kind::MouseDown, at);
        pointer(Input::Kind::MouseUp, at);
    };
    clickAt("soundBtn");
    // One click on the toggle mutes the sound and moves the toggle to its second frame.
    EXPECT_EQ(game::SoundEngine::ins().getVol(), 0);
    EXPECT_EQ(child(pad->body, "soundBtn")->currentFrame(), 2);
    clickAt("restartBtn");
    EXPECT_TRUE(game::DataManager::runningRestart);
    clickAt("returnBtn");
    EXPECT_TRUE(game::DataManager::runningReturn);
}

}  // namespace
