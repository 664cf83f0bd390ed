/*
 * Tests the on-screen stick against the shared KeyState. The fixture builds an area clip with a
 * knob child and hands it to a recording pad. Touch events are dispatched on the area in its own
 * coordinates, and ENTER_FRAME events drive the per-frame update. The cases check which of the A,
 * D, W and S codes are held, where the knob sits, and the order in which key messages are sent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/UI/TouchPad.h"
#include "game/tools/KeyState.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/events/TouchEvent.h"

namespace {

using game::KeyState;
using game::TouchPad;
using rt::TouchEvent;

constexpr std::uint32_t A = 65, D = 68, W = 87, S = 83;

// The stick's key messages in the order sent: "+68" down, "-65" up.
struct RecordingTouchPad : TouchPad {
    void sendKeyDown(std::uint32_t code) override {
        sent.push_back("+" + std::to_string(code));
        // Each override forwards to the base so KeyState still changes; held() reads that result.
        TouchPad::sendKeyDown(code);
    }
    void sendKeyUp(std::uint32_t code) override {
        sent.push_back("-" + std::to_string(code));
        TouchPad::sendKeyUp(code);
    }
    std::vector<std::string> sent;
};

class TouchPadTest : public ::testing::Test {
protected:
    TouchPadTest() {
        KeyState::ins().resetKey();
        knob->setName("tp");
        area->addChild(knob);
        pad->init(area);
    }
    ~TouchPadTest() override {
        // Keys are reset after destroy because destroy leaves held keys held, as the last test
        // shows, and KeyState outlives the fixture.
        pad->destroy();
        KeyState::ins().resetKey();
    }

    // Touch events on the area, in its own coordinates.
    void touch(std::string_view type, double x, double y) { area->dispatchEvent(TouchEvent(type, 0, x, y, x, y)); }
    void frame() { area->dispatchEvent(rt::Event(rt::Event::ENTER_FRAME, false)); }

    static std::set<std::uint32_t> held() {
        std::set<std::uint32_t> keys;
        for (std::uint32_t code : {A, D, W, S})
            if (KeyState::ins().isDown(code)) keys.insert(code);
        return keys;
    }

    std::shared_ptr<rt::MovieClip> area = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::MovieClip> knob = std::make_shared<rt::MovieClip>();
    std::shared_ptr<RecordingTouchPad> pad = std::make_shared<RecordingTouchPad>();
};

TEST_F(TouchPadTest, TheFingerDecidesEachAxisOutsideTheDeadZoneAndTheKnobStaysWithinItsReach) {
    struct Case {
        double x, y;
        std::set<std::uint32_t> keys;
        double knobX, knobY;
    };
    // An axis is pressed only beyond 20 from the centre, judged on the finger: 21 presses and 20
    // does not. The knob follows the finger but stays within 50, so (100, 0) gives (50, 0), and
    // (-60, 80), which is 100 away, is scaled to (-30, 40) while A and S stay pressed.
    const std::vector<Case> cases = {
        {21, 0, {D}, 21, 0},          {20, 0, {}, 20, 0},           {0, -20, {}, 0, -20},
        {-20, 20, {}, -20, 20},       {-21, 0, {A}, -21, 0},        {0, 21, {S}, 0, 21},
        {30, -30, {D, W}, 30, -30},   {100, 0, {D}, 50, 0},         {0, 80, {S}, 0, 50},
        {-60, 80, {A, S}, -30, 40},   {-21, -21, {A, W}, -21, -21},
    };
    for (const Case& c : cases) {
        touch(TouchEvent::TOUCH_BEGIN, c.x, c.y);
        frame();
        EXPECT_EQ(held(), c.keys) << "finger at (" << c.x << ", " << c.y << ")";
        EXPECT_NEAR(knob->x(), c.knobX, 1e-9) << "finger at (" << c.x << ", " << c.y << ")";
        EXPECT_NEAR(knob->y(), c.knobY, 1e-9) << "finger at (" << c.x << ", " << c.y << ")";
        touch(TouchEvent::TOUCH_END, c.x, c.y);
    }
}

TEST_F(TouchPadTest, ATouchShowsTheKnobAtOnceAndMovesItAtTheNextFrame) {
    EXPECT_DOUBLE_EQ(knob->alpha(), 0.25);
    touch(TouchEvent::TOUCH_BEGIN, 30, 10);
    // The knob lights up on touch but keeps its place until a frame runs.
    EXPECT_DOUBLE_EQ(knob->alpha(), 1);
    EXPECT_DOUBLE_EQ(knob->x(), 0);
    EXPECT_TRUE(held().empty());
    frame();
    EXPECT_DOUBLE_EQ(knob->x(), 30);
    EXPECT_EQ(held(), std::set<std::uint32_t>{D});

    touch(TouchEvent::TOUCH_MOVE, -5, -40);
    frame();
    EXPECT_DOUBLE_EQ(knob->x(), -5);
    EXPECT_DOUBLE_EQ(knob->y(), -40);
    EXPECT_EQ(held(), std::set<std::uint32_t>{W});
}

TEST_F(TouchPadTest, WhileHeldEveryFrameSendsTheHeldDirectionsAndReleasesTheOthers) {
    touch(TouchEvent::TOUCH_BEGIN, 30, -30);
    frame();
    frame();
    // Each frame sends both axes, horizontal first, the pressed key down and then its opposite up:
    // (30, -30) sends D down, A up, W down, S up.
    EXPECT_EQ(pad->sent, (std::vector<std::string>{"+68", "-65", "+87", "-83", "+68", "-65", "+87", "-83"}));
    pad->sent.clear();
    touch(TouchEvent::TOUCH_MOVE, -30, 30);
    frame();
    EXPECT_EQ(pad->sent, (std::vector<std::string>{"+65", "-68", "+83", "-87"}));
    pad->sent.clear();
    touch(TouchEvent::TOUCH_MOVE, 0, 0);
    frame();
    // In the dead zone both keys of each axis are released, D and A first.
    EXPECT_EQ(pad->sent, (std::vector<std::string>{"-68", "-65", "-87", "-83"}));
}

TEST_F(TouchPadTest, LiftingTheFingerCentresTheKnobAndReleasesSWDAInThatOrder) {
    touch(TouchEvent::TOUCH_BEGIN, -60, 80);
    frame();
    pad->sent.clear();
    touch(TouchEvent::TOUCH_END, -60, 80);
    // Lifting the finger sends the S, W, D and A releases at once, without waiting for a frame.
    EXPECT_EQ(pad->sent, (std::vector<std::string>{"-83", "-87", "-68", "-65"}));
    EXPECT_TRUE(held().empty());
    EXPECT_FALSE(pad->touching);
    EXPECT_DOUBLE_EQ(knob->x(), 0);
    EXPECT_DOUBLE_EQ(knob->y(), 0);
    EXPECT_DOUBLE_EQ(knob->alpha(), 0.25);

    pad->sent.clear();
    touch(TouchEvent::TOUCH_MOVE, 40, 0);
    frame();
    EXPECT_TRUE(pad->sent.empty()) << "an idle stick sends nothing";
}

TEST_F(TouchPadTest, SlidingOffReleasesAndSlidingBackTakesTheStickWhereTheFingerEnters) {
    touch(TouchEvent::TOUCH_BEGIN, 40, 0);
    frame();
    // Sliding out releases the keys at once, and they stay released on the next frame.
    touch(TouchEvent::TOUCH_OUT, 90, 0);
    EXPECT_TRUE(held().empty());
    frame();
    EXPECT_TRUE(held().empty());
    // Re-entering at (0, -70) resumes from that point: W is held and the knob stops 50 above the
    // centre.
    touch(TouchEvent::TOUCH_OVER, 0, -70);
    frame();
    EXPECT_EQ(held(), std::set<std::uint32_t>{W});
    EXPECT_DOUBLE_EQ(knob->y(), -50);
}

TEST_F(TouchPadTest, AfterDestroyTouchesAndFramesChangeNothingAndHeldKeysStayHeld) {
    touch(TouchEvent::TOUCH_BEGIN, 40, 40);
    frame();
    pad->destroy();
    pad->sent.clear();
    // After destroy, neither the lift nor a new touch reaches the pad, so D and S stay held from
    // (40, 40) and the knob stays lit.
    touch(TouchEvent::TOUCH_END, 40, 40);
    touch(TouchEvent::TOUCH_BEGIN, -40, 0);
    frame();
    EXPECT_TRUE(pad->sent.empty());
    EXPECT_EQ(held(), (std::set<std::uint32_t>{D, S}));
    EXPECT_DOUBLE_EQ(knob->alpha(), 1);
}

}  // namespace
