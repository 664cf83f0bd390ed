/*
 * Checks rt::Runtime's tick as a whole, starting with the order in which one tick runs the clock
 * hook, playheads, enterFrame listeners, frame scripts, queued input and the render hook. It
 * checks how keyboard events travel from the focus through the stage to the application object. It
 * checks how activation, posted callbacks and pointer input share one queue, and which runtime
 * Runtime::current() names as runtimes come and go. TickOrderTest records one clip's frame at each
 * render to show when work started by a click first appears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/FixtureLibrary.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/display/Loader.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/Keyboard.h"
#include "runtime/system/NativeApplication.h"

namespace {

using rt::Event;
using rt::Input;
using rt::KeyboardEvent;
using rt::MovieClip;
using rt::Runtime;

TEST(RuntimeTest, OneTickRunsClockPlayheadsEnterFrameScriptsInputScriptsThenRender) {
    Runtime runtime;
    std::vector<std::string> log;
    runtime.setClockHook([&](double) { log.push_back("clock"); });
    runtime.setRenderHook([&](rt::Stage&) { log.push_back("render"); });
    auto stage = runtime.stage();
    std::vector<std::shared_ptr<MovieClip>> made;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "key", [&](KeyboardEvent& e) {
        log.push_back("key " + std::to_string(e.keyCode()));
        runtime.inject(Input::key(Input::Kind::KeyDown, 99));  // arrives during a tick: waits for the next
        made.push_back(fixtures::make<MovieClip>("Skin"));     // its frame-1 script runs before the render
    });
    // Spinner starts on frame 1; the tick advances it to 2 before enterFrame, which is why the
    // listener logs frame 2 and Spinner's frame-2 script runs after it.
    auto spinner = fixtures::make<MovieClip>("Spinner");
    // FrameScripts is called statically, so these registrations are removed at the end of the
    // test.
    rt::FrameScripts::add("Spinner", 2, [&](MovieClip&) { log.push_back("spinner script"); });
    rt::FrameScripts::add("Skin", 1, [&](MovieClip&) { log.push_back("skin script"); });
    auto frameListener = std::make_shared<MovieClip>();  // never on the stage
    // Even off the stage, the clip's enterFrame listener runs each tick, as the log shows.
    frameListener->addEventListener(Event::ENTER_FRAME, frameListener.get(), "frame", [&](Event&) {
        log.push_back("enterFrame on frame " + std::to_string(spinner->currentFrame()));
        made.push_back(fixtures::make<MovieClip>("Skin"));  // its frame-1 script runs in this tick's first pass
        made.push_back(fixtures::make<MovieClip>("Skin"));
        // This second Skin is moved to frame 2 before scripts run, so it runs no frame-1 script
        // and the first pass logs "skin script" once.
        made.back()->gotoAndStop(2);
    });

    runtime.inject(Input::key(Input::Kind::KeyDown, 65));
    runtime.tick();
    // In the first tick come the clock, then the playhead and enterFrame, then the scripts they
    // made due, then key 65 from the queue, then the script of the Skin its listener made, and
    // finally render.
    EXPECT_EQ(log, (std::vector<std::string>{"clock", "enterFrame on frame 2", "spinner script", "skin script",
                                             "key 65", "skin script", "render"}));
    log.clear();
    frameListener.reset();
    made.clear();  // their knobs would play into the Spinner's scripted frame
    runtime.tick();
    // In the second tick no enterFrame listener is left, key 99 queued during the first tick
    // arrives now, and Spinner's frame 3 has no script.
    EXPECT_EQ(log, (std::vector<std::string>{"clock", "key 99", "skin script", "render"}));
    EXPECT_EQ(runtime.tickCount(), 2u);
    rt::FrameScripts::remove("Spinner", 2);
    rt::FrameScripts::remove("Skin", 1);
}

// A runtime whose render hook records one clip's frame, and a click on the empty stage.
class TickOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Logs 0 while no clip is watched, else the watched clip's current frame.
        runtime.setRenderHook([this](rt::Stage&) { drawn.push_back(watched ? watched->currentFrame() : 0); });
    }

    // Queues a press and release at stage point 400,240, so the stage's click listener fires in
    // the next tick's input step.
    void clickNextTick() {
        runtime.inject(Input::pointer(Input::Kind::MouseDown, 400, 240));
        runtime.inject(Input::pointer(Input::Kind::MouseUp, 400, 240));
    }
    void onClick(std::function<void()> action) {
        runtime.stage()->addEventListener(rt::MouseEvent::CLICK, runtime.stage().get(), "click",
                                          [action](rt::MouseEvent&) { action(); });
    }
    void tickTimes(int n) {
        for (int i = 0; i < n; ++i) runtime.tick();
    }

    Runtime runtime;
    std::shared_ptr<MovieClip> watched;
    std::vector<int> drawn;
};

TEST_F(TickOrderTest, ASkinMadeByAClickIsFirstDrawnOnTheFrameItsFirstFrameScriptStopsItOn) {
    rt::FrameScripts::add("Spinner", 1, [](MovieClip& skin) { skin.gotoAndStop("c"); });
    onClick([this] { watched = fixtures::make<MovieClip>("Spinner"); });  // plays unless its script stops it
    runtime.tick();
    clickNextTick();
    tickTimes(3);
    // Tick 1 draws 0. The click in tick 2 makes the Spinner, whose frame-1 script stops it on
    // label c before render, so frame 3 is the first drawn and it stays there.
    EXPECT_EQ(drawn, (std::vector<int>{0, 3, 3, 3}));
    EXPECT_FALSE(watched->isPlaying());
    rt::FrameScripts::remove("Spinner", 1);
}

TEST_F(TickOrderTest, AFrameListenerAddedByAClickFirstRunsInTheNextTick) {
    watched = fixtures::make<MovieClip>("Spinner");
    watched->stop();
    onClick([this] {
        watched->addEventListener(Event::ENTER_FRAME, watched.get(), "step", [this](Event&) { watched->nextFrame(); });
    });
    clickNextTick();
    tickTimes(3);
    // The listener is added in tick 1's input step, after enterFrame, so tick 1 draws frame 1 and
    // each later tick steps one frame.
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
}

TEST_F(TickOrderTest, AKeyHeldFromOneTickToTheNextIsReadOnceByFrameHandlers) {
    bool held = false;
    auto stage = runtime.stage();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "down", [&](KeyboardEvent&) { held = true; });
    stage->addEventListener(KeyboardEvent::KEY_UP, stage.get(), "up", [&](KeyboardEvent&) { held = false; });
    std::vector<bool> read;
    stage->addEventListener(Event::ENTER_FRAME, stage.get(), "read", [&](Event&) { read.push_back(held); });
    runtime.tick();
    runtime.inject(Input::key(Input::Kind::KeyDown, 37));
    runtime.tick();
    runtime.inject(Input::key(Input::Kind::KeyUp, 37));
    tickTimes(2);
    // Enter frame runs before input in a tick. The key down queued for tick 2 is read as true only
    // in tick 3, and the key up queued for tick 3 clears it for tick 4, so the hold is read
    // exactly once.
    EXPECT_EQ(read, (std::vector<bool>{false, false, true, false}));
}

TEST(RuntimeTest, AFrameRateChangeTakesEffectFromTheNextTick) {
    Runtime runtime;
    std::vector<double> clock;
    runtime.setClockHook([&](double ms) { clock.push_back(ms); });
    auto stage = runtime.stage();
    EXPECT_EQ(stage->frameRate(), 60);
    stage->addEventListener(Event::ENTER_FRAME, stage.get(), "rate", [&](Event&) { stage->setFrameRate(24); });
    runtime.tick();
    // The rate set during tick 1 does not change that tick's length.
    EXPECT_DOUBLE_EQ(runtime.tickMilliseconds(), 1000.0 / 60);
    runtime.tick();
    // The clock hook gets each tick's length in milliseconds: 1000/60, then 1000/24.
    EXPECT_EQ(clock, (std::vector<double>{1000.0 / 60, 1000.0 / 24}));
    stage->removeEventListener(Event::ENTER_FRAME, stage.get(), "rate");
}

TEST(RuntimeTest, KeysGoToTheFocusAndBubbleToTheStageThenToTheApplication) {
    Runtime runtime;
    auto stage = runtime.stage();
    auto screen = stage->addChild(std::make_shared<rt::Sprite>());
    screen->setName("screen");
    auto application = std::make_shared<rt::EventDispatcher>();
    runtime.setApplication(application);
    std::vector<std::string> log;
    auto record = [&](const char* who) {
        return [&log, who](KeyboardEvent& e) {
            log.push_back(std::string(who) + "<" + e.targetAs<rt::DisplayObject>()->name() +
                          (e.shiftKey() ? " shift" : "") + (e.cancelable() ? " cancelable" : ""));
        };
    };
    screen->addEventListener(KeyboardEvent::KEY_DOWN, screen.get(), "s", record("screen"));
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "s", record("stage"));
    application->addEventListener(KeyboardEvent::KEY_DOWN, application.get(), "a",
                                  [&](KeyboardEvent& e) { log.push_back("app " + std::to_string(e.keyCode())); });
    stage->setName("stage");

    stage->setFocus(screen.get());
    // Key code 80, char code 80 and shift held; the event reaches screen, then stage with screen
    // still as target, then the application.
    runtime.inject(Input::key(Input::Kind::KeyDown, 80, 80, true));
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"screen<screen shift cancelable", "stage<screen shift cancelable",
                                             "app 80"}));

    log.clear();
    stage->removeChild(screen.get());  // a focus off the stage falls back to the stage
    runtime.inject(Input::key(Input::Kind::KeyDown, 4));
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"stage<stage cancelable", "app 4"}));
}

TEST(RuntimeTest, AKeyPressedInAFocusedTextFieldEditsItAfterEveryListenerHasSeenIt) {
    Runtime runtime;
    auto stage = runtime.stage();
    auto field = stage->addChild(std::make_shared<rt::TextField>());
    field->setType(rt::TextField::Type::Input);
    auto application = std::make_shared<rt::EventDispatcher>();
    runtime.setApplication(application);
    std::vector<std::string> log;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "k", [&](KeyboardEvent& e) {
        log.push_back("stage " + std::to_string(e.charCode()) + " " + field->text());
    });
    application->addEventListener(KeyboardEvent::KEY_DOWN, application.get(), "k",
                                  [&](KeyboardEvent&) { log.push_back("app " + field->text()); });
    // Each press queues a key down and a key up and ticks once.
    auto press = [&](std::uint32_t keyCode, std::uint32_t charCode) {
        runtime.inject(Input::key(Input::Kind::KeyDown, keyCode, charCode));
        runtime.inject(Input::key(Input::Kind::KeyUp, keyCode, charCode));
        runtime.tick();
    };

    stage->setFocus(field.get());
    press('4', '4');
    press('2', '2');
    EXPECT_EQ(field->text(), "42") << "each key typed once, on its press";
    // Listeners see the text before the key is applied: char code 52 for '4' arrives while the
    // text is still empty, and the application listener also sees it empty.
    EXPECT_EQ(log, (std::vector<std::string>{"stage 52 ", "app ", "stage 50 4", "app 4"}));
    // Backspace removes the last character, turning 42 into 4.
    press(rt::Keyboard::BACKSPACE, '\b');
    EXPECT_EQ(field->text(), "4");

    field->setType(rt::TextField::Type::Dynamic);
    press('5', '5');
    EXPECT_EQ(field->text(), "4") << "a dynamic field is not typed into";

    field->setType(rt::TextField::Type::Input);
    stage->removeChild(field.get());
    press('5', '5');
    EXPECT_EQ(field->text(), "4") << "a field off the stage has lost the keys";
}

TEST(RuntimeTest, ActivationReachesEveryListenerAndPointersGoToTheRouter) {
    Runtime runtime;
    std::vector<std::string> log;
    auto application = std::make_shared<rt::EventDispatcher>();
    application->addEventListener(Event::DEACTIVATE, application.get(), "d", [&](Event&) { log.push_back("off"); });
    application->addEventListener(Event::ACTIVATE, application.get(), "a", [&](Event&) { log.push_back("on"); });
    auto stage = runtime.stage();
    for (auto type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK})
        stage->addEventListener(type, stage.get(), "m", [&](rt::MouseEvent& e) {
            log.push_back(e.type() + " " + std::to_string(static_cast<int>(e.stageX())));
        });
    runtime.inject(Input::activation(false));
    runtime.post([&] { log.push_back("loaded"); });  // completed loads take their turn with the input
    runtime.inject(Input::activation(true));
    runtime.inject(Input::pointer(Input::Kind::MouseDown, 10, 20));
    runtime.inject(Input::pointer(Input::Kind::MouseUp, 12, 20));
    runtime.tick();
    // Activation, the posted callback and the mouse input run in the order they were queued, and
    // the click carries the release point x 12.
    EXPECT_EQ(log, (std::vector<std::string>{"off", "loaded", "on", "mouseDown 10", "mouseUp 12", "click 12"}));

    log.clear();
    stage->addEventListener(rt::TouchEvent::TOUCH_BEGIN, stage.get(), "t",
                            [&](rt::TouchEvent& e) { log.push_back("touch " + std::to_string(e.touchPointID())); });
    runtime.inject(Input::pointer(Input::Kind::TouchBegin, 1, 1, 3));
    runtime.tick();
    // The touch reaches the stage listener with its finger id 3.
    EXPECT_EQ(log, (std::vector<std::string>{"touch 3"}));
}

TEST(RuntimeTest, TheCurrentRuntimeIsTheLastOneAlive) {
    Runtime outer;
    EXPECT_EQ(Runtime::current(), &outer);
    {
        Runtime inner;
        EXPECT_EQ(Runtime::current(), &inner);
        inner.quit(3);
        EXPECT_TRUE(inner.quitRequested());
        EXPECT_EQ(inner.exitStatus(), 3);
    }
    EXPECT_EQ(Runtime::current(), &outer);

    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    first.reset();  // out of order
    // Destroying an older runtime first leaves the newest live one current.
    EXPECT_EQ(Runtime::current(), second.get());
    second.reset();
    // Once both are gone, outer is current again.
    EXPECT_EQ(Runtime::current(), &outer);
}

// Loads and the application's exit reach the current runtime, also once a later one has gone.
TEST(RuntimeTest, LoadsAndExitsReachTheCurrentRuntime) {
    Runtime outer;
    auto inner = std::make_unique<Runtime>();
    // The exit goes to inner, the current runtime, and not to outer.
    rt::NativeApplication::nativeApplication()->exit(4);
    EXPECT_TRUE(inner->quitRequested());
    inner.reset();
    EXPECT_FALSE(outer.quitRequested());
    // After inner is destroyed, exits reach outer.
    rt::NativeApplication::nativeApplication()->exit(5);
    EXPECT_EQ(outer.exitStatus(), 5);

    bool heard = false;
    auto loader = std::make_shared<rt::Loader>();
    loader->contentLoaderInfo()->addEventListener(rt::IOErrorEvent::IO_ERROR, loader.get(), "l",
                                                  [&](rt::Event&) { heard = true; });
    // The load fails with IO_ERROR, which the listener has heard once outer has ticked.
    loader->load("absent.png");
    outer.tick();
    EXPECT_TRUE(heard);
}

}  // namespace
