#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"

#include "game/tools/KeyState.h"

namespace {

using game::KeyInfo;
using game::KeyState;

constexpr std::uint32_t keyA = 65;
constexpr std::uint32_t keyD = 68;
constexpr std::uint32_t keyI = 73;
constexpr std::uint32_t keyJ = 74;

class KeyStateTest : public ::testing::Test {
protected:
    KeyStateTest() { keys.resetKey(); }
    ~KeyStateTest() override { keys.resetKey(); }

    void press(std::uint32_t code) { keys.keydown(KeyInfo(code, 0)); }
    void release(std::uint32_t code) { keys.keyup(KeyInfo(code, 0)); }

    KeyState& keys = KeyState::ins();
};

TEST_F(KeyStateTest, OneTable) { EXPECT_EQ(&KeyState::ins(), &keys); }

TEST_F(KeyStateTest, EveryKeyStartsUpAndArmed) {
    for (std::uint32_t code = 0; code < KeyState::keyCount; ++code) {
        EXPECT_FALSE(keys.isDown(code));
        press(code);
        EXPECT_TRUE(keys.onceDown(code)) << code;
    }
}

TEST_F(KeyStateTest, OnceDownReportsEachPressOnce) {
    press(keyI);
    EXPECT_TRUE(keys.onceDown(keyI));
    for (int frame = 0; frame < 5; ++frame) {
        press(keyI);  // auto-repeat does not re-arm
        EXPECT_FALSE(keys.onceDown(keyI));
        EXPECT_TRUE(keys.isDown(keyI));
    }
    release(keyI);
    EXPECT_FALSE(keys.onceDown(keyI));
    press(keyI);
    EXPECT_TRUE(keys.onceDown(keyI));
}

TEST_F(KeyStateTest, AskingForAKeyThatIsUpDoesNotDisarmIt) {
    EXPECT_FALSE(keys.onceDown(keyI));
    press(keyI);
    EXPECT_TRUE(keys.onceDown(keyI));
}

TEST_F(KeyStateTest, APressReleasedBetweenReadsIsNeverSeen) {
    press(keyJ);
    release(keyJ);
    EXPECT_FALSE(keys.isDown(keyJ));
    EXPECT_FALSE(keys.onceDown(keyJ));
}

TEST_F(KeyStateTest, KeyUpOfAKeyNeverPressedLeavesItUpAndArmed) {
    release(keyA);
    EXPECT_FALSE(keys.isDown(keyA));
    press(keyA);
    EXPECT_TRUE(keys.onceDown(keyA));
}

TEST_F(KeyStateTest, ResetReleasesAndReArmsEveryKey) {
    press(keyI);
    ASSERT_TRUE(keys.onceDown(keyI));
    press(keyA);
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, 0, 0, 0, 0);
    keys.mousedown(down);
    keys.resetKey();
    EXPECT_FALSE(keys.isDown(keyI));
    EXPECT_FALSE(keys.isDown(keyA));
    EXPECT_FALSE(keys.msdown);
    press(keyI);
    EXPECT_TRUE(keys.onceDown(keyI));
}

TEST_F(KeyStateTest, StickMovingFromRightToLeftInOneFrame) {
    KeyInfo info(keyD, 0);  // the stick reuses one record
    keys.keydown(info);
    info.keyCode = keyA;
    keys.keyup(info);
    EXPECT_TRUE(keys.isDown(keyD));

    info.keyCode = keyA;
    keys.keydown(info);
    info.keyCode = keyD;
    keys.keyup(info);
    EXPECT_TRUE(keys.isDown(keyA));
    EXPECT_FALSE(keys.isDown(keyD));
}

TEST_F(KeyStateTest, CodesAboveTheTableAreIgnored) {
    press(256 + keyA);
    press(0xFFFFFFFF);
    EXPECT_FALSE(keys.isDown(keyA));
    EXPECT_FALSE(keys.isDown(256 + keyA));
    EXPECT_FALSE(keys.onceDown(256 + keyA));
    release(256 + keyA);
    press(keyA);
    release(256 + keyA);
    EXPECT_TRUE(keys.isDown(keyA));
}

TEST_F(KeyStateTest, MouseAndFocusHandlersWorkAsListeners) {
    auto world = std::make_shared<rt::Sprite>();
    world->addEventListener(rt::MouseEvent::MOUSE_DOWN, &keys, &KeyState::mousedown);
    world->addEventListener(rt::MouseEvent::MOUSE_UP, &keys, &KeyState::mouseup);
    world->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN, 0, 0, 0, 0));
    EXPECT_TRUE(keys.msdown);
    world->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_UP, 0, 0, 0, 0));
    EXPECT_FALSE(keys.msdown);

    rt::Event leave("mouseLeave");
    press(keyA);
    keys.losefocus(leave);
    EXPECT_FALSE(keys.isDown(keyA));
    press(keyA);
    keys.mouseleavewindow(leave);
    EXPECT_FALSE(keys.isDown(keyA));
}

TEST(KeyInfoTest, KeyCodeComesFirstThenCharacterShiftAndAlt) {
    KeyInfo info(79, 111, true, false);
    EXPECT_EQ(info.keyCode, 79u);
    EXPECT_EQ(info.charCode, 111u);
    EXPECT_TRUE(info.shiftKey);
    EXPECT_FALSE(info.altKey);
    KeyInfo plain(32, 32);
    EXPECT_FALSE(plain.shiftKey);
    EXPECT_FALSE(plain.altKey);
}

}  // namespace
