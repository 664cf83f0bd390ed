/*
 * Tests the one shared key table: the fixture holds the singleton from KeyState::ins() and calls
 * resetKey on entry and exit, so no held key or used press carries from one test into the next.
 * Presses and releases go through keydown and keyup with a KeyInfo of a code and a zero character.
 * isDown reports whether a key is held now, while onceDown reports a press only the first time it
 * is asked while the key is down. Further tests cover codes past the table, one KeyInfo record
 * reused between calls, and the mouse and focus handlers attached as event listeners.
 */
#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"

#include "game/tools/KeyState.h"

namespace {

using game::KeyInfo;
using game::KeyState;

constexpr std::uint32_t kKeyA = 65;
constexpr std::uint32_t kKeyD = 68;
constexpr std::uint32_t kKeyI = 73;
constexpr std::uint32_t kKeyJ = 74;

class KeyStateTest : public ::testing::Test {
protected:
    // Resetting in both places matters because every test shares the singleton: the constructor
    // clears what an earlier test left, and the destructor clears what this test leaves.
    KeyStateTest() { keys.resetKey(); }
    ~KeyStateTest() override { keys.resetKey(); }

    void press(std::uint32_t code) { keys.keydown(KeyInfo(code, 0)); }
    void release(std::uint32_t code) { keys.keyup(KeyInfo(code, 0)); }

    // A reference to the singleton, so the handlers the tests call change the same table that the
    // OneTable test compares against a fresh ins() call.
    KeyState& keys = KeyState::ins();
};

TEST_F(KeyStateTest, OneTable) { EXPECT_EQ(&KeyState::ins(), &keys); }

TEST_F(KeyStateTest, EveryKeyStartsUpAndArmed) {
    // Checks each code from 0 to kKeyCount - 1: it starts up, and the first onceDown after its
    // press is true.
    for (std::uint32_t code = 0; code < KeyState::kKeyCount; ++code) {
        EXPECT_FALSE(keys.isDown(code));
        press(code);
        EXPECT_TRUE(keys.onceDown(code)) << code;
    }
}

TEST_F(KeyStateTest, OnceDownReportsEachPressOnce) {
    press(kKeyI);
    EXPECT_TRUE(keys.onceDown(kKeyI));
    for (int frame = 0; frame < 5; ++frame) {
        press(kKeyI);  // auto-repeat does not re-arm
        EXPECT_FALSE(keys.onceDown(kKeyI));
        EXPECT_TRUE(keys.isDown(kKeyI));
    }
    // Releasing a key does not make onceDown true; only a new press after the release re-arms it,
    // as the next two lines show.
    release(kKeyI);
    EXPECT_FALSE(keys.onceDown(kKeyI));
    press(kKeyI);
    EXPECT_TRUE(keys.onceDown(kKeyI));
}

TEST_F(KeyStateTest, AskingForAKeyThatIsUpDoesNotDisarmIt) {
    // onceDown on a key that is up gives false and leaves it armed, so the press that follows is
    // still reported.
    EXPECT_FALSE(keys.onceDown(kKeyI));
    press(kKeyI);
    EXPECT_TRUE(keys.onceDown(kKeyI));
}

// onceDown only reports a key that is down when asked, so a press released before any read is
// lost.
TEST_F(KeyStateTest, APressReleasedBetweenReadsIsNeverSeen) {
    press(kKeyJ);
    release(kKeyJ);
    EXPECT_FALSE(keys.isDown(kKeyJ));
    EXPECT_FALSE(keys.onceDown(kKeyJ));
}

TEST_F(KeyStateTest, KeyUpOfAKeyNeverPressedLeavesItUpAndArmed) {
    release(kKeyA);
    EXPECT_FALSE(keys.isDown(kKeyA));
    press(kKeyA);
    EXPECT_TRUE(keys.onceDown(kKeyA));
}

TEST_F(KeyStateTest, ResetReleasesAndReArmsEveryKey) {
    press(kKeyI);
    ASSERT_TRUE(keys.onceDown(kKeyI));
    press(kKeyA);
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, 0, 0, 0, 0);
    keys.mousedown(down);
    keys.resetKey();
    EXPECT_FALSE(keys.isDown(kKeyI));
    EXPECT_FALSE(keys.isDown(kKeyA));
    EXPECT_FALSE(keys.msdown);
    press(kKeyI);
    EXPECT_TRUE(keys.onceDown(kKeyI));
}

TEST_F(KeyStateTest, StickMovingFromRightToLeftInOneFrame) {
    // keyup reads the code from the record at the time of the call, so changing keyCode to A
    // before keyup releases A, not the D that the same record pressed.
    KeyInfo info(kKeyD, 0);  // the stick reuses one record
    keys.keydown(info);
    info.keyCode = kKeyA;
    keys.keyup(info);
    EXPECT_TRUE(keys.isDown(kKeyD));

    // The reverse move: A goes down and D comes up, leaving only A held.
    info.keyCode = kKeyA;
    keys.keydown(info);
    info.keyCode = kKeyD;
    keys.keyup(info);
    EXPECT_TRUE(keys.isDown(kKeyA));
    EXPECT_FALSE(keys.isDown(kKeyD));
}

TEST_F(KeyStateTest, CodesAboveTheTableAreIgnored) {
    // 256 + 65 is not folded back onto 65, and 0xFFFFFFFF is ignored, so neither press nor release
    // of an out-of-range code touches key A.
    press(256 + kKeyA);
    press(0xFFFFFFFF);
    EXPECT_FALSE(keys.isDown(kKeyA));
    EXPECT_FALSE(keys.isDown(256 + kKeyA));
    EXPECT_FALSE(keys.onceDown(256 + kKeyA));
    release(256 + kKeyA);
    press(kKeyA);
    release(256 + kKeyA);
    EXPECT_TRUE(keys.isDown(kKeyA));
}

TEST_F(KeyStateTest, MouseAndFocusHandlersWorkAsListeners) {
    auto world = std::make_shared<rt::Sprite>();
    // The handlers are bound as member pointers on &keys, so a dispatched MOUSE_DOWN or MOUSE_UP
    // sets or clears msdown on the shared table.
    world->addEventListener(rt::MouseEvent::MOUSE_DOWN, &keys, &KeyState::mousedown);
    world->addEventListener(rt::MouseEvent::MOUSE_UP, &keys, &KeyState::mouseup);
    world->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_DOWN, 0, 0, 0, 0));
    EXPECT_TRUE(keys.msdown);
    world->dispatchEvent(rt::MouseEvent(rt::MouseEvent::MOUSE_UP, 0, 0, 0, 0));
    EXPECT_FALSE(keys.msdown);

    // losefocus and mouseleavewindow each release a held key; one plain Event serves both calls.
    rt::Event leave("mouseLeave");
    press(kKeyA);
    keys.losefocus(leave);
    EXPECT_FALSE(keys.isDown(kKeyA));
    press(kKeyA);
    keys.mouseleavewindow(leave);
    EXPECT_FALSE(keys.isDown(kKeyA));
}

TEST(KeyInfoTest, KeyCodeComesFirstThenCharacterShiftAndAlt) {
    // Constructor order is key code, character, shift, alt; the two-argument form leaves shift and
    // alt false.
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
