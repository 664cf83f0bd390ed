/*
 * Checks rt::NativeApplication, a single shared instance handed to an rt::Runtime: key-down events
 * reach the stage's listeners before the application's, a Back handler can call exit to end a
 * headless run with a chosen code, activation changes arrive as ACTIVATE and DEACTIVATE events,
 * and exit with no running runtime is ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/KeyboardEvent.h"
#include "runtime/platform/headless/HeadlessBackend.h"
#include "runtime/system/Keyboard.h"
#include "runtime/system/NativeApplication.h"

namespace {

using rt::Input;
using rt::KeyboardEvent;
using rt::NativeApplication;

TEST(NativeApplicationTest, GetsKeysAfterTheStageAndBackCanQuitTheRun) {
    rt::Runtime runtime;
    auto application = NativeApplication::nativeApplication();
    EXPECT_EQ(application, NativeApplication::nativeApplication());
    runtime.setApplication(application);
    std::vector<std::string> log;
    auto stage = runtime.stage();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "s",
                            [&](KeyboardEvent& e) { log.push_back("stage " + std::to_string(e.keyCode())); });
    // Every key is logged, but only BACK prevents the default and asks the application to exit
    // with code 3.
    application->addEventListener(KeyboardEvent::KEY_DOWN, application.get(), "back", [&](KeyboardEvent& e) {
        log.push_back("application " + std::to_string(e.keyCode()));
        if (e.keyCode() != rt::Keyboard::BACK) return;
        e.preventDefault();
        EXPECT_TRUE(e.isDefaultPrevented());
        NativeApplication::nativeApplication()->exit(3);
    });

    rt::HeadlessBackend backend(10);
    backend.schedule(1, Input::key(Input::Kind::KeyDown, 74));
    backend.schedule(2, Input::key(Input::Kind::KeyDown, rt::Keyboard::BACK));
    // The code given to exit becomes run's return value, and the run stops with three ticks
    // counted.
    EXPECT_EQ(backend.run(runtime), 3);
    EXPECT_EQ(runtime.tickCount(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"stage 74", "application 74", "stage 16777238", "application 16777238"}));
    // The application instance outlives this runtime and is shared with later tests, so its
    // listener is removed.
    application->removeEventListener(KeyboardEvent::KEY_DOWN, application.get(), "back");
}

TEST(NativeApplicationTest, HearsActivationAndDeactivation) {
    rt::Runtime runtime;
    auto application = NativeApplication::nativeApplication();
    std::vector<std::string> log;
    for (auto type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE})
        application->addEventListener(type, application.get(), "a", [&](rt::Event& e) { log.push_back(e.type()); });
    runtime.inject(Input::activation(false));
    // Inputs injected before a tick are delivered in order on that tick, so deactivate is heard
    // before activate.
    runtime.inject(Input::activation(true));
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
    for (auto type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE})
        application->removeEventListener(type, application.get(), "a");
}

TEST(NativeApplicationTest, AnExitWithoutARunningRuntimeDoesNothing) {
    ASSERT_EQ(rt::Runtime::current(), nullptr);
    NativeApplication::nativeApplication()->exit(1);
    rt::Runtime runtime;
    // An exit with no current runtime is dropped, not stored, so a runtime made afterwards has no
    // quit pending.
    EXPECT_FALSE(runtime.quitRequested());
}

}  // namespace
