/*
 * Checks that a touch button, initialised with a clip and a key code, turns pointer input routed
 * through the runtime into held keys in the shared KeyState singleton. It also checks that the
 * button shows its state through the clip's alpha: 0.25 at rest and 1 while a finger is on it.
 * Each test places keys on the runtime's stage and feeds TouchBegin, TouchMove and TouchEnd one
 * tick at a time, then reads KeyState.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/DisplayFixtures.h"
#include "game/UI/VTouchBtn.h"
#include "game/tools/KeyState.h"
#include "runtime/display/MovieClip.h"
#include "runtime/platform/Runtime.h"

namespace {

using game::KeyState;
using game::VTouchBtn;
using rt::Input;

// A 60 x 60 key clip at (x, 0) on the stage, bound to `code`.
struct Key {
    // With the 60 x 60 rectangle, a key placed at x covers x to x + 60, so keys at 0 and 100 leave
    // a gap from 60 to 100 that the sliding tests rely on.
    Key(rt::Stage& stage, double x, int code) {
        clip->addChild(fixtures::rectShape(0, 0, 60, 60));
        clip->setX(x);
        stage.addChild(clip);
        button->init(clip, code);
    }
    std::shared_ptr<rt::MovieClip> clip = std::make_shared<rt::MovieClip>();
    std::shared_ptr<VTouchBtn> button = std::make_shared<VTouchBtn>();
};

class VTouchBtnTest : public ::testing::Test {
protected:
    // KeyState is one instance for the whole process, so it is reset both before and after each
    // test to keep a held key from leaking into the next one.
    VTouchBtnTest() { KeyState::ins().resetKey(); }
    ~VTouchBtnTest() override { KeyState::ins().resetKey(); }

    // One finger through the runtime's pointer routing, a tick per step.
    void finger(Input::Kind kind, double x, double y) {
        runtime.inject(Input::pointer(kind, x, y));
        runtime.tick();
    }

    rt::Runtime runtime;
    KeyState& keys = KeyState::ins();
};

TEST_F(VTouchBtnTest, AFingerHoldsTheKeyAndShowsTheButtonUntilItLifts) {
    Key fire(*runtime.stage(), 0, 74);
    EXPECT_DOUBLE_EQ(fire.clip->alpha(), 0.25);
    finger(Input::Kind::TouchBegin, 30, 30);
    EXPECT_TRUE(keys.isDown(74));
    EXPECT_DOUBLE_EQ(fire.clip->alpha(), 1);
    EXPECT_TRUE(keys.onceDown(74));
    EXPECT_FALSE(keys.onceDown(74)) << "one touch is one press";
    finger(Input::Kind::TouchMove, 40, 20);
    EXPECT_TRUE(keys.isDown(74)) << "moving on the button keeps it held";
    finger(Input::Kind::TouchEnd, 40, 20);
    EXPECT_FALSE(keys.isDown(74));
    EXPECT_DOUBLE_EQ(fire.clip->alpha(), 0.25);
    finger(Input::Kind::TouchBegin, 30, 30);
    EXPECT_TRUE(keys.onceDown(74)) << "the next touch is a new press";
}

TEST_F(VTouchBtnTest, AFingerSlidingFromOneButtonToAnotherSwapsTheirKeysWithoutLifting) {
    Key jump(*runtime.stage(), 0, 75);
    Key grenade(*runtime.stage(), 100, 76);
    finger(Input::Kind::TouchBegin, 30, 30);
    EXPECT_TRUE(keys.isDown(75));
    // Moving to x = 130 leaves jump (0 to 60) and enters grenade (100 to 160) in a single step,
    // and no TouchEnd comes in between.
    finger(Input::Kind::TouchMove, 130, 30);
    EXPECT_FALSE(keys.isDown(75));
    EXPECT_TRUE(keys.isDown(76));
    EXPECT_DOUBLE_EQ(jump.clip->alpha(), 0.25);
    EXPECT_DOUBLE_EQ(grenade.clip->alpha(), 1);
}

TEST_F(VTouchBtnTest, AFingerLandingBesideAButtonPressesItBySlidingOn) {
    Key gun(*runtime.stage(), 100, 73);
    // x = 80 is left of gun's 100 to 160, so the touch begins on nothing; 110 is inside it and 200
    // is past its right side.
    finger(Input::Kind::TouchBegin, 80, 30);
    EXPECT_FALSE(keys.isDown(73));
    finger(Input::Kind::TouchMove, 110, 30);
    EXPECT_TRUE(keys.isDown(73));
    finger(Input::Kind::TouchMove, 200, 30);
    EXPECT_FALSE(keys.isDown(73));
}

TEST_F(VTouchBtnTest, AfterDestroyTouchesChangeNeitherTheKeyNorTheButton) {
    Key fire(*runtime.stage(), 0, 74);
    finger(Input::Kind::TouchBegin, 30, 30);
    // The button is destroyed while its key is held, so the following TouchEnd neither releases
    // key 74 nor dims the clip.
    fire.button->destroy();
    finger(Input::Kind::TouchEnd, 30, 30);
    EXPECT_TRUE(keys.isDown(74)) << "a key held at destroy stays held";
    EXPECT_DOUBLE_EQ(fire.clip->alpha(), 1);
    keys.resetKey();
    finger(Input::Kind::TouchBegin, 30, 30);
    EXPECT_FALSE(keys.isDown(74));
}

}  // namespace
