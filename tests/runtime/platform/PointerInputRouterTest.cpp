/*
 * Drives pointer input through rt::Runtime into a fixed display tree. Listeners on the screen
 * sprite keep a log, and the tests check from it which object each mouse and touch event targets,
 * in what order and with which local coordinates. Each run call injects a batch and ticks once,
 * while pressed, hovered and finger-down state carries over between calls within a test. FocusTest
 * adds two text fields to check which presses move the stage focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/DisplayFixtures.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/platform/Runtime.h"

namespace {

using rt::Input;
using rt::MouseEvent;
using rt::TouchEvent;
using fixtures::rectShape;
using fixtures::spriteWithRect;

std::string number(double value) { return std::to_string(static_cast<int>(value)); }

// A screen with two pads side by side, a button, and a log of what reaches the screen.
class PointerInputRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = runtime.stage()->addChild(spriteWithRect("screen", 0, 0, 800, 480));
        left = screen->addChild(spriteWithRect("left", 0, 0, 100, 100));
        right = screen->addChild(spriteWithRect("right", 0, 0, 100, 100));
        right->setScaleX(-1);  // mirrored: covers x from 100 to 200, local x counts leftwards
        right->setX(200);
        // Moved to x 300, the 50 by 50 button spans stage x 300 to 350, so stage x 320 is local x
        // 20.
        button = screen->addChild(std::make_shared<rt::SimpleButton>(rectShape(0, 0, 50, 50)));
        button->setName("button");
        button->setX(300);
        // Events on children reach these screen listeners, and the name logged is the target's, so
        // each line names the object hit.
        for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_MOVE})
            screen->addEventListener(type, screen.get(), "log", [this](MouseEvent& e) {
                log.push_back(e.type() + " " + e.targetAs<rt::DisplayObject>()->name() + " " + number(e.localX()) +
                              "," + number(e.localY()));
            });
        for (auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                          TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_OUT})
            screen->addEventListener(type, screen.get(), "log", [this](TouchEvent& e) {
                // Touch lines read type, finger, target, local x and stage x.
                log.push_back(e.type() + " " + std::to_string(e.touchPointID()) + " " +
                              e.targetAs<rt::DisplayObject>()->name() + " " + number(e.localX()) + " " +
                              number(e.stageX()));
            });
    }

    // Clears the log and ticks once after injecting, so the result holds only what this batch
    // produced.
    std::vector<std::string> run(std::initializer_list<Input> inputs) {
        log.clear();
        for (const Input& in : inputs) runtime.inject(in);
        runtime.tick();
        return log;
    }

    static Input at(Input::Kind kind, double x, double y, int finger = 0) { return Input::pointer(kind, x, y, finger); }

    rt::Runtime runtime;
    std::shared_ptr<rt::Sprite> screen, left, right;
    std::shared_ptr<rt::SimpleButton> button;
    std::vector<std::string> log;
};

TEST_F(PointerInputRouterTest, AClickNeedsPressAndReleaseOnTheSameObject) {
    // The press lands on left at 10, then the pointer is dragged and released over right at 150,
    // where the mirror gives local x 200-150=50. Press and release hit different objects, so no
    // click follows.
    EXPECT_EQ(run({at(Input::Kind::MouseDown, 10, 20), at(Input::Kind::MouseMove, 150, 20),
                   at(Input::Kind::MouseUp, 150, 20)}),
              (std::vector<std::string>{"mouseDown left 10,20", "mouseMove right 50,20", "mouseUp right 50,20"}));
    // The press at 190 (local 10) and the release at 120 (local 80) both hit right, so a click
    // follows at the release point.
    EXPECT_EQ(run({at(Input::Kind::MouseDown, 190, 5), at(Input::Kind::MouseUp, 120, 5)}),
              (std::vector<std::string>{"mouseDown right 10,5", "mouseUp right 80,5", "click right 80,5"}));
    EXPECT_EQ(run({at(Input::Kind::MouseUp, 10, 5)}), (std::vector<std::string>{"mouseUp left 10,5"}))
        << "a release without a press is no click";
}

TEST_F(PointerInputRouterTest, ButtonsShowDownWhilePressedOverThemAndOverWhileHovered) {
    run({at(Input::Kind::MouseMove, 310, 10)});
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Over);
    run({at(Input::Kind::MouseDown, 310, 10)});
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Down);
    // Dragged off while still pressed, the button shows Up.
    run({at(Input::Kind::MouseMove, 500, 10)});
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Up);
    run({at(Input::Kind::MouseMove, 320, 10)});
    // Back over it with the press held, it is Down again.
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Down);
    // Release over it clicks at local x 20, and then it shows Over.
    EXPECT_EQ(run({at(Input::Kind::MouseUp, 320, 10)}).back(), "click button 20,10");
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Over);

    run({at(Input::Kind::TouchBegin, 310, 10, 4)});
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Down);
    // Lifting the finger over the button leaves it Up, since the mouse has moved away.
    run({at(Input::Kind::MouseMove, 500, 10), at(Input::Kind::TouchEnd, 310, 10, 4)});
    EXPECT_EQ(button->state(), rt::SimpleButton::State::Up);
}

TEST_F(PointerInputRouterTest, AFingerSlidingAcrossObjectsGetsOutThenOverAndEachFingerIsItsOwn) {
    // Finger 1 at 10 hits left; finger 2 at 190 hits mirrored right at local x 10.
    EXPECT_EQ(run({at(Input::Kind::TouchBegin, 10, 10, 1), at(Input::Kind::TouchBegin, 190, 10, 2)}),
              (std::vector<std::string>{"touchBegin 1 left 10 10", "touchBegin 2 right 10 190"}));
    EXPECT_EQ(run({at(Input::Kind::TouchMove, 20, 10, 1), at(Input::Kind::TouchMove, 150, 10, 2)}),
              (std::vector<std::string>{"touchMove 1 left 20 20", "touchMove 2 right 50 150"}))
        << "moves within one object give no over or out";
    // Crossing to 110 gives touchOut on left in left's own coordinates (110), then touchOver and
    // touchMove on right at 200-110=90.
    EXPECT_EQ(run({at(Input::Kind::TouchMove, 110, 10, 1)}),
              (std::vector<std::string>{"touchOut 1 left 110 110", "touchOver 1 right 90 110",
                                        "touchMove 1 right 90 110"}));
    // Going back to 50, finger 1 leaves right at local 200-50=150 and enters left at 50.
    EXPECT_EQ(run({at(Input::Kind::TouchEnd, 150, 10, 2), at(Input::Kind::TouchMove, 50, 10, 1)}),
              (std::vector<std::string>{"touchEnd 2 right 50 150", "touchOut 1 right 150 50",
                                        "touchOver 1 left 50 50", "touchMove 1 left 50 50"}))
        << "finger 1 moves on after finger 2 lifted";
    EXPECT_EQ(run({at(Input::Kind::TouchMove, 60, 10, 2), at(Input::Kind::TouchEnd, 60, 10, 2),
                   at(Input::Kind::TouchEnd, 60, 10, 1)}),
              (std::vector<std::string>{"touchEnd 1 left 60 60"}))
        << "a finger that is not down neither moves nor ends";
}

TEST_F(PointerInputRouterTest, AnObjectRemovedUnderAFingerStillGetsItsOutAndAListenerMayRemoveItself) {
    run({at(Input::Kind::TouchBegin, 10, 10, 1)});
    // Once off the screen, left's touchOut cannot bubble to the screen log, so only left's own
    // listener sees it.
    screen->removeChild(left.get());
    left->addEventListener(TouchEvent::TOUCH_OUT, left.get(), "gone", [this](TouchEvent&) {
        log.push_back("left's own out");
        left.reset();  // the router holds it while it dispatches
    });
    // Stage x 12 now hits the screen itself, which gets over and move after left's out.
    EXPECT_EQ(run({at(Input::Kind::TouchMove, 12, 10, 1)}),
              (std::vector<std::string>{"left's own out", "touchOver 1 screen 12 12", "touchMove 1 screen 12 12"}));
}

// Two fields side by side on the screen, right of the button: an input field
// over x 400 to 500 and a dynamic one over x 600 to 700.
class FocusTest : public PointerInputRouterTest {
protected:
    void SetUp() override {
        PointerInputRouterTest::SetUp();
        input = screen->addChild(field("input", rt::TextField::Type::Input, 400));
        dynamic = screen->addChild(field("dynamic", rt::TextField::Type::Dynamic, 600));
    }
    // Each field spans 100 by 30 from its x, so points at y 10 fall inside.
    static std::shared_ptr<rt::TextField> field(const char* name, rt::TextField::Type type, double x) {
        auto field = std::make_shared<rt::TextField>();
        field->setName(name);
        field->setType(type);
        field->setBoxSize(100, 30);
        field->setX(x);
        return field;
    }
    std::string focusName() const {
        auto focus = runtime.stage()->focus();
        return focus ? focus->name() : "(none)";
    }

    std::shared_ptr<rt::TextField> input, dynamic;
};

TEST_F(FocusTest, APressOfTheMouseOrOfThePrimaryFingerOnAnInputFieldFocusesIt) {
    using Kind = Input::Kind;
    struct Case {
        const char* what;
        std::vector<Input> presses;
        const char* focus;
    };
    // Only a mouse press, or a touch beginning while no other finger is down, on an Input field
    // takes the focus; the other cases leave none.
    const std::vector<Case> cases = {
        {"mouse on the input field", {at(Kind::MouseDown, 450, 10)}, "input"},
        {"mouse on the dynamic field", {at(Kind::MouseDown, 650, 10)}, "(none)"},
        {"mouse elsewhere", {at(Kind::MouseDown, 50, 10)}, "(none)"},
        {"a move over the input field", {at(Kind::MouseMove, 450, 10)}, "(none)"},
        {"first finger on the input field", {at(Kind::TouchBegin, 450, 10, 1)}, "input"},
        {"second finger on the input field", {at(Kind::TouchBegin, 50, 10, 1), at(Kind::TouchBegin, 450, 10, 2)},
         "(none)"},
        {"a finger while another is still down after the first lifted",
         {at(Kind::TouchBegin, 50, 10, 1), at(Kind::TouchBegin, 50, 10, 2), at(Kind::TouchEnd, 50, 10, 1),
          at(Kind::TouchBegin, 450, 10, 3)},
         "(none)"},
        {"a finger sliding onto the input field", {at(Kind::TouchBegin, 50, 10, 1), at(Kind::TouchMove, 450, 10, 1)},
         "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no focus.
        runtime.stage()->setFocus(nullptr);
        for (const Input& in : c.presses) runtime.inject(in);
        runtime.tick();
        EXPECT_EQ(focusName(), c.focus);
        // Releases the mouse and fingers 1 to 3 so the next case starts with nothing down.
        run({at(Kind::MouseUp, 0, 0), at(Kind::TouchEnd, 0, 0, 1), at(Kind::TouchEnd, 0, 0, 2),
             at(Kind::TouchEnd, 0, 0, 3)});
    }
}

TEST_F(FocusTest, TheFieldHasTheFocusWhenItsPressIsDispatchedAndAPressElsewhereLeavesTheFocus) {
    std::vector<std::string> seen;
    screen->addEventListener(MouseEvent::MOUSE_DOWN, screen.get(), "focus",
                             [&](MouseEvent&) { seen.push_back(focusName()); });
    // The listener reads the focus during the press dispatch and already finds the input field.
    run({at(Input::Kind::MouseDown, 450, 10), at(Input::Kind::MouseUp, 450, 10)});
    EXPECT_EQ(seen, std::vector<std::string>{"input"});
    // Presses on the dynamic field and on left leave the focus where it was.
    run({at(Input::Kind::MouseDown, 650, 10), at(Input::Kind::MouseUp, 650, 10), at(Input::Kind::MouseDown, 50, 10),
         at(Input::Kind::MouseUp, 50, 10)});
    EXPECT_EQ(focusName(), "input");

    // A press handler that moves the focus has the last word.
    screen->addEventListener(MouseEvent::MOUSE_DOWN, screen.get(), "move",
                             [&](MouseEvent&) { runtime.stage()->setFocus(runtime.stage().get()); });
    runtime.stage()->setName("stage");
    // The router focuses the field before dispatch, and the "move" listener then gives the focus
    // to the stage, which keeps it.
    run({at(Input::Kind::MouseDown, 450, 10)});
    EXPECT_EQ(focusName(), "stage");
}

}  // namespace
