/*
 * Tests the control screen built by GameManager::createScene for the ctrlPad scene, against a
 * cut-down skin registered for each test. The fixture puts a fresh container on the runtime's
 * stage and clears keys and level data before each test. Afterwards it puts back every static the
 * tests touch (scenes, aFunc, lvNum, volume, keys, multitouch), because those statics outlive the
 * test. open() builds the screen, part() looks up a named child of its body, and click() sends a
 * mouse click straight to a target. The tests cover the opening state, keyboard against touch
 * mode, the sound toggle and the buttons that only raise flags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/UI/ControlPad.h"
#include "game/media/SoundEngine.h"
#include "game/tools/KeyState.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/Multitouch.h"

namespace {

using game::ControlPad;
using game::DataManager;
using game::GameManager;
using game::KeyState;
using game::SoundEngine;
using rt::MovieClip;

// The screen's skin cut down to what it touches; vBtns also holds a key clip
// whose name carries no number.
const char* const kSkin = R"(
  <symbol class="Square"><frame><rect x="0" y="0" width="20" height="20" fill="#FFFFFF"/></frame></symbol>
  <symbol class="TwoFrames"><frame stop="true"/><frame stop="true"/></symbol>
  <symbol class="SevenFrames"><frame/><frame/><frame/><frame/><frame/><frame/><frame/></symbol>
  <symbol class="Bar"><frame><place symbol="Square" name="stick"/></frame></symbol>
  <symbol class="Area"><frame><place symbol="Square" name="tp"/></frame></symbol>
  <symbol class="Keys">
    <frame>
      <place symbol="Square" name="kc73"/><place symbol="Square" name="kcX" x="30"/>
      <place symbol="Square" name="kc76" x="60"/>
    </frame>
  </symbol>
  <symbol class="Button" base="SimpleButton">
    <frame><rect x="0" y="0" width="20" height="20" fill="#FFFFFF"/></frame>
  </symbol>
  <symbol class="ControlPadSkin">
    <frame stop="true">
      <text name="lvNum">0</text>
      <place symbol="TwoFrames" name="soundBtn"/>
      <place symbol="SevenFrames" name="gunIcon"/>
      <place symbol="Bar" name="bossHp"/>
      <place symbol="Button" name="restartBtn"/>
      <place symbol="Button" name="returnBtn"/>
      <place symbol="Keys" name="vBtns"/>
      <place symbol="Area" name="arrTouchPad" x="100" y="100"/>
    </frame>
  </symbol>)";

class ControlPadTest : public ::testing::Test {
protected:
    ControlPadTest() {
        // The screen is added to this container, as the child counts checked after opening and
        // closing show, so it must exist and be on the stage before open().
        GameManager::ctn = std::make_shared<MovieClip>();
        runtime.stage()->addChild(GameManager::ctn);
        KeyState::ins().resetKey();
        DataManager::resetLevelData();
    }
    // The destructor runs even when an ASSERT ends a test early, so the next test still starts
    // from a clean game state.
    ~ControlPadTest() override {
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
        GameManager::aFunc = nullptr;
        DataManager::lvNum = 0;
        DataManager::resetLevelData();
        SoundEngine::ins().setVol(1);
        KeyState::ins().resetKey();
        rt::Multitouch::reset();
    }

    std::shared_ptr<ControlPad> open() {
        // The cast gives null if the scene made for ctrlPad is not a ControlPad; the tests catch
        // that with ASSERT_TRUE(pad).
        return std::dynamic_pointer_cast<ControlPad>(GameManager::createScene(game::SceneName::ctrlPad));
    }
    template <class T = MovieClip>
    static std::shared_ptr<T> part(const ControlPad& pad, const std::string& name) {
        // This looks only at direct children of the body, so key clips inside vBtns need a second
        // lookup.
        return pad.body->getChildByName<T>(name);
    }
    static void click(const rt::DisplayObjectPtr& target) {
        // The event is dispatched on the target itself, with no hit test and zero coordinates, so
        // whatever lies above the target cannot intercept it.
        target->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, 0, 0, 0, 0));
    }

    // Declared before runtime, the skin's classes are destroyed after it, and so stay registered
    // while the runtime shuts down.
    fixtures::ScopedClasses skin{kSkin, {"Square", "TwoFrames", "SevenFrames", "Bar", "Area", "Keys", "Button",
                                         "ControlPadSkin"}};
    rt::Runtime runtime;
};

TEST_F(ControlPadTest, OpeningShowsTheLevelNumberThePistolAndNoBossBarAndTakesTheKeys) {
    DataManager::lvNum = 7;
    // The focus starts on the container so the check below can show that opening moves it to the
    // stage.
    runtime.stage()->setFocus(GameManager::ctn.get());
    auto pad = open();
    ASSERT_TRUE(pad);
    EXPECT_EQ(part<rt::TextField>(*pad, "lvNum")->text(), "7");
    EXPECT_FALSE(part(*pad, "bossHp")->visible());
    EXPECT_TRUE(part(*pad, "soundBtn")->buttonMode());
    EXPECT_EQ(runtime.stage()->focus().get(), runtime.stage().get());
    auto gunIcon = part(*pad, "gunIcon");
    // SevenFrames has no stop frame, so two ticks would move the icon past frame 1 unless the
    // screen holds it there.
    runtime.tick();
    runtime.tick();
    EXPECT_EQ(gunIcon->currentFrame(), 1) << "the gun icon waits for the world";

    // Changing lvNum after opening must not change the text: the number is written only when the
    // screen opens.
    DataManager::lvNum = 8;
    runtime.tick();
    EXPECT_EQ(part<rt::TextField>(*pad, "lvNum")->text(), "7") << "written once, when the screen opens";
}

TEST_F(ControlPadTest, KeyboardPlayMakesNoTouchControlsAndClosesCleanly) {
    auto pad = open();
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->arrPad);
    EXPECT_FALSE(pad->vbtns);
    EXPECT_EQ(rt::Multitouch::inputMode(), rt::Multitouch::GESTURE);
    EXPECT_FALSE(pad->touching());
    // Without touch, no key buttons exist, so a touch on the key clip kc73 must leave key 73 up.
    part(*pad, "vBtns")->getChildByName<MovieClip>("kc73")->dispatchEvent(
        rt::TouchEvent(rt::TouchEvent::TOUCH_BEGIN, 0, 1, 1, 1, 1));
    EXPECT_FALSE(KeyState::ins().isDown(73));

    GameManager::distoryScene(game::SceneName::ctrlPad);
    EXPECT_EQ(GameManager::ctn->numChildren(), 0);
    // The click goes to a button of the closed screen; its flag staying false shows that the
    // listeners were removed.
    click(part<rt::DisplayObject>(*pad, "restartBtn"));
    EXPECT_FALSE(DataManager::runningRestart) << "the closed screen no longer listens";
}

TEST_F(ControlPadTest, TouchModeMakesAButtonPerKeyClipFromTheLastAndTheStick) {
    rt::Multitouch::setSupportsTouchEvents(true);
    auto pad = open();
    ASSERT_TRUE(pad);
    EXPECT_EQ(rt::Multitouch::inputMode(), rt::Multitouch::TOUCH_POINT);
    ASSERT_TRUE(pad->vbtns);
    std::vector<std::string> made;
    // The key buttons run from the last child of vBtns to the first, kc76, kcX, kc73. The code is
    // the number in the clip's name, and kcX, which has no number, gets 0.
    for (const auto& button : *pad->vbtns)
        made.push_back(button->btnSkin->name() + " " + std::to_string(button->code));
    EXPECT_EQ(made, (std::vector<std::string>{"kc76 76", "kcX 0", "kc73 73"}));
    ASSERT_TRUE(pad->arrPad);
    EXPECT_EQ(pad->arrPad->skin, part(*pad, "arrTouchPad"));

    auto key = part(*pad, "vBtns")->getChildByName<MovieClip>("kc76");
    key->dispatchEvent(rt::TouchEvent(rt::TouchEvent::TOUCH_BEGIN, 0, 1, 1, 1, 1));
    EXPECT_TRUE(KeyState::ins().isDown(76));

    GameManager::distoryScene(game::SceneName::ctrlPad);
    // After closing, releasing the touch no longer reaches the button, so key 76 stays down.
    key->dispatchEvent(rt::TouchEvent(rt::TouchEvent::TOUCH_END, 0, 1, 1, 1, 1));
    EXPECT_TRUE(KeyState::ins().isDown(76)) << "closing leaves a held key to the next level's reset";
    part(*pad, "arrTouchPad")->dispatchEvent(rt::TouchEvent(rt::TouchEvent::TOUCH_BEGIN, 0, 40, 0, 140, 100));
    runtime.tick();
    EXPECT_FALSE(KeyState::ins().isDown(68)) << "the closed screen's stick no longer listens";
}

TEST_F(ControlPadTest, TheSoundToggleShowsTheVolumeAndAClickSwitchesIt) {
    struct Case {
        double volume;
        int shown;
        double afterClick;
        int shownAfterClick;
    };
    // The volume at opening picks the frame, and a click switches the volume. 1 and 0.6 show frame
    // 1, and a click mutes to 0 and shows frame 2. 0.5 and 0 show frame 2, and a click sets 1 and
    // shows frame 1. Each case closes the screen so the next one opens fresh.
    for (const Case& c : {Case{1, 1, 0, 2}, Case{0.5, 2, 1, 1}, Case{0.6, 1, 0, 2}, Case{0, 2, 1, 1}}) {
        SoundEngine::ins().setVol(c.volume);
        auto pad = open();
        auto toggle = part(*pad, "soundBtn");
        EXPECT_EQ(toggle->currentFrame(), c.shown) << "volume " << c.volume;
        click(toggle);
        EXPECT_EQ(SoundEngine::ins().getVol(), c.afterClick) << "volume " << c.volume;
        EXPECT_EQ(toggle->currentFrame(), c.shownAfterClick) << "volume " << c.volume;
        GameManager::distoryScene(game::SceneName::ctrlPad);
    }
}

TEST_F(ControlPadTest, AVolumeChangedElsewhereLeavesTheToggleUntilItsNextClick) {
    auto pad = open();
    auto toggle = part(*pad, "soundBtn");
    // The volume is changed behind the open screen, and the toggle keeps frame 1. The click then
    // reads volume 0, so it sets 1, and frame 1 stays.
    SoundEngine::ins().setVol(0);
    EXPECT_EQ(toggle->currentFrame(), 1);
    click(toggle);
    EXPECT_EQ(SoundEngine::ins().getVol(), 1) << "decided from the volume at the click";
    EXPECT_EQ(toggle->currentFrame(), 1);
}

TEST_F(ControlPadTest, RestartAndReturnOnlyRaiseTheirFlags) {
    auto pad = open();
    int moreGames = 0;
    // A clip named moreGameBtn is added to vBtns only after the screen has opened; its single
    // click must still run the registered function once.
    GameManager::getAFunc([&] { ++moreGames; });
    auto more = std::make_shared<MovieClip>();
    more->setName("moreGameBtn");
    part(*pad, "vBtns")->addChild(more);

    click(part<rt::DisplayObject>(*pad, "restartBtn"));
    // A second restart click leaves the flag raised and changes nothing else.
    click(part<rt::DisplayObject>(*pad, "restartBtn"));
    EXPECT_TRUE(DataManager::runningRestart);
    EXPECT_FALSE(DataManager::runningReturn);
    click(part<rt::DisplayObject>(*pad, "returnBtn"));
    EXPECT_TRUE(DataManager::runningReturn);
    click(more);
    EXPECT_EQ(moreGames, 1);
    // The gun icon is clicked to show that it neither ends the game nor opens a screen.
    click(part(*pad, "gunIcon"));
    EXPECT_FALSE(DataManager::gameWin || DataManager::gameLose);
    EXPECT_EQ(GameManager::ctn->numChildren(), 1) << "no screen opens or closes";
    EXPECT_EQ(SoundEngine::ins().getVol(), 1);
}

}  // namespace
