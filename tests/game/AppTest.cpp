/*
 * Tests App's edition choice, its single instance, twoFrame's frame jumps, the banner size and
 * screen figures it takes from the system, Back key handling, activation hooks and the
 * test-language switch. The language, OS, resolution and player type live in the process-wide
 * Capabilities, and App::instance is shared too, so every test sets them before it makes an App
 * and the fixture resets both afterwards. Trace lines are caught by putting a collecting sink in
 * place of the current one for the length of a call and then restoring it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/AppTestAccess.h"
#include "game/App.h"
#include "runtime/content/Library.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Keyboard.h"
#include "runtime/system/NativeApplication.h"

namespace {

using game::App;

class AppTest : public ::testing::Test {
protected:
    // Resetting here keeps one test's language, OS, resolution, player type or instance from
    // reaching the next test.
    ~AppTest() override {
        rt::Capabilities::reset();
        game::AppTestAccess::resetInstance();
    }

    // The trace lines written while `run` runs.
    template <class F>
    static std::vector<std::string> tracedBy(F&& run) {
        std::vector<std::string> traced;
        // The previous sink is kept and put back, so trace lines written after the call go where
        // they went before.
        rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
        run();
        rt::Trace::setSink(previous);
        return traced;
    }

    // The language is set before the App is constructed and before initData runs, so the App made
    // here sees it; each call makes a new App rather than using App::instance.
    static std::shared_ptr<App> appFor(const std::string& language) {
        rt::Capabilities::setLanguage(language);
        auto app = std::make_shared<App>();
        app->initData();
        return app;
    }
};

// Any language holding "zh" gives "zh", so zh-TW gets the same edition as zh-CN, while ja and pt
// fall back to "en".
TEST_F(AppTest, TheEditionIsChineseWheneverTheLanguageContainsZh) {
    for (auto [language, version] : {std::pair{"zh-CN", "zh"}, {"zh-TW", "zh"}, {"en", "en"}, {"ja", "en"},
                                     {"pt", "en"}}) {
        EXPECT_EQ(appFor(language)->version(), version) << language;
    }
}

TEST_F(AppTest, TheInstanceIsMadeOnceFromTheDeviceLanguage) {
    rt::Capabilities::setLanguage("zh-CN");
    // The instance left by an earlier test is dropped so that instance() creates it now, under
    // zh-CN; changing the language afterwards changes neither the object nor its edition.
    game::AppTestAccess::resetInstance();
    App& app = App::instance();
    EXPECT_EQ(app.version(), App::ZH);
    rt::Capabilities::setLanguage("en");
    EXPECT_EQ(&App::instance(), &app);
    EXPECT_EQ(App::instance().version(), App::ZH);
}

// One row: the App's language, the frame the clip stands on first, the frame expected after
// twoFrame, and the one trace line expected.
struct TwoFrame {
    const char* language;
    int from;
    int to;
    const char* traced;
};

TEST_F(AppTest, TwoFrameSendsLabelledFramesToTheEditionsLabelAndOthersByNumber) {
    const rt::Library art = rt::Library::parse(R"(
<library>
  <symbol class="Skin">
    <frame label="en"/>
    <frame label="zh"/>
    <frame/>
  </symbol>
</library>)",
                                               "skins.xml");
    // From a labelled frame the clip goes to the frame labelled with the App's edition (1 for en,
    // 2 for zh). From the unlabelled frame 3 it goes by number instead: to 1 under zh and to 2
    // under en. Each row traces the label of the starting frame, or "null" when that frame has
    // none.
    for (const TwoFrame& t : {TwoFrame{"zh-CN", 1, 2, "en"}, TwoFrame{"en", 1, 1, "en"},
                              TwoFrame{"zh-CN", 2, 2, "zh"}, TwoFrame{"en", 2, 1, "zh"},
                              TwoFrame{"zh-CN", 3, 1, "null"}, TwoFrame{"en", 3, 2, "null"}}) {
        SCOPED_TRACE(std::string(t.language) + " from frame " + std::to_string(t.from));
        // A fresh clip for each row, so the frame left by the row before does not carry over.
        auto skin = std::dynamic_pointer_cast<rt::MovieClip>(art.symbol("Skin")->instantiate());
        skin->gotoAndStop(t.from);
        std::vector<std::string> traced;
        rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
        appFor(t.language)->twoFrame(*skin);
        rt::Trace::setSink(previous);
        EXPECT_EQ(skin->currentFrame(), t.to);
        EXPECT_EQ(traced, std::vector<std::string>{t.traced});
    }
}

// One row: the OS string, the screen resolution, the stage orientation, the expected banner size
// and the lines expected to be traced while the App is made.
struct Device {
    const char* os;
    double screenX;
    double screenY;
    std::string_view orientation;
    const char* adsize;
    std::vector<std::string> traced;
};

// iOS measures the side that lies along the banner, Android the screen's
// width in pixels; every threshold is strict and the resolution is truncated first.
TEST_F(AppTest, TheBannerSizeFollowsTheSystemAndTheScreen) {
    const std::vector<std::string> ios{"这是爱疯"}, android{"这是安卓"};
    const auto landscape = rt::Stage::ROTATED_RIGHT, portrait = rt::Stage::ORIENTATION_DEFAULT;
    // In landscape iOS measures screenY, in portrait screenX: above 728 gives the leaderboard,
    // above 468 fullbanner, else banner, so 1024 x 728 in landscape is fullbanner. Android
    // measures screenX in either orientation: above 1456 smartbanner, above 936 fullbanner; 1456.9
    // truncates to 1456 and is fullbanner. An OS naming both Android and Windows counts as
    // Android, a Windows one naming iPhone counts as iOS, and Linux traces nothing and gets
    // banner.
    const std::vector<Device> devices = {
        {"iPhone OS 8.1", 1024, 768, landscape, "IAB_LEADERBOARD", ios},
        {"iPhone OS 8.1", 1024, 729, rt::Stage::ROTATED_LEFT, "IAB_LEADERBOARD", ios},
        {"iPhone OS 8.1", 1024, 728, landscape, "fullbanner", ios},
        {"iPhone OS 8.1", 1136, 640, landscape, "fullbanner", ios},
        {"iPhone OS 8.1", 1024, 469, landscape, "fullbanner", ios},
        {"iPhone OS 8.1", 1024, 468, landscape, "banner", ios},
        {"iphone os 8.1", 768, 1024, portrait, "IAB_LEADERBOARD", ios},
        {"iPhone OS 8.1", 728, 1024, rt::Stage::UPSIDE_DOWN, "fullbanner", ios},
        {"iPhone OS 8.1", 468, 1024, portrait, "banner", ios},
        {"Android 4.4", 1457, 800, landscape, "smartbanner", android},
        {"Android 4.4", 1457, 800, portrait, "smartbanner", android},
        {"Android 4.4", 1456.9, 800, landscape, "fullbanner", android},
        {"Android 4.4", 937, 2000, landscape, "fullbanner", android},
        {"Android 4.4", 936, 2000, portrait, "banner", android},
        {"Android on Windows", 2000, 1200, landscape, "smartbanner", android},
        {"Windows 7 iPhone simulator", 2000, 2000, landscape, "IAB_LEADERBOARD", ios},
        {"Windows 7", 2000, 2000, landscape, "banner", {"这是windows系列"}},
        {"Linux 6.1", 2000, 2000, landscape, "banner", {}},
    };
    // One stage serves every row; each row sets its orientation before init reads it.
    auto stage = std::make_shared<rt::Stage>();
    for (const Device& d : devices) {
        SCOPED_TRACE(std::string(d.os) + " " + std::to_string(d.screenX) + " x " + std::to_string(d.screenY) + " " +
                     std::string(d.orientation));
        rt::Capabilities::setOs(d.os);
        rt::Capabilities::setScreenResolution(d.screenX, d.screenY);
        stage->setOrientation(d.orientation);
        std::shared_ptr<App> app;
        // The system lines are traced while the App is made and initialised with data, not during
        // init.
        EXPECT_EQ(tracedBy([&] { app = appFor("en"); }), d.traced);
        app->init(*stage);
        EXPECT_EQ(app->adsize(), d.adsize);
        // screenW is the resolution's width truncated to an int.
        EXPECT_EQ(app->screenW(), static_cast<int>(d.screenX));
        EXPECT_EQ(app->aspectRatio(), d.orientation == landscape || d.orientation == rt::Stage::ROTATED_LEFT
                                          ? App::LANDSCAPE
                                          : App::PORTRAIT);
        // The stage size stays 800 x 480 whatever the screen or orientation.
        EXPECT_EQ(app->stageW(), 800);
        EXPECT_EQ(app->stageH(), 480);
    }
}

// The Back key quits, cancelling its default first, except in the test player.
TEST_F(AppTest, TheBackKeyQuitsUnlessThePlayerIsTheExternalTestPlayer) {
    // One press: the player type, the key, whether the runtime should request a quit and whether
    // the key's default should be prevented.
    struct Press {
        const char* playerType;
        std::uint32_t key;
        bool quits;
        bool prevented;
    };
    // The Back key prevents its default in both player types but quits only on Desktop; another
    // key does neither.
    for (const Press& p : {Press{"Desktop", rt::Keyboard::BACK, true, true},
                           Press{"External", rt::Keyboard::BACK, false, true},
                           Press{"Desktop", 74, false, false}}) {
        SCOPED_TRACE(std::string(p.playerType) + " key " + std::to_string(p.key));
        rt::Capabilities::setPlayerType(p.playerType);
        rt::Runtime runtime;
        const auto& application = rt::NativeApplication::nativeApplication();
        // The runtime is given the native application so that the key injected below reaches its
        // listeners.
        runtime.setApplication(application);
        auto app = appFor("en");
        bool prevented = false;
        application->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, "after",
                                      [&](rt::KeyboardEvent& e) { prevented = e.isDefaultPrevented(); });
        runtime.inject(rt::Input::key(rt::Input::Kind::KeyDown, p.key));
        // The injected key is delivered only when the runtime ticks.
        runtime.tick();
        // The listener is removed before this row's locals go out of scope, since it captures
        // `prevented` by reference.
        application->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, "after");
        EXPECT_EQ(runtime.quitRequested(), p.quits);
        // A quit from the Back key leaves the exit status at 0.
        EXPECT_EQ(runtime.exitStatus(), 0);
        EXPECT_EQ(prevented, p.prevented);
    }
}

TEST_F(AppTest, ABackKeyThatCannotBeCancelledStillQuits) {
    rt::Runtime runtime;
    auto app = appFor("en");
    rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::BACK, 0, false, false, false, false);
    // Dispatched straight to the native application with every flag false, the Back event still
    // makes the runtime request a quit, so quitting does not hang on the default being prevented.
    rt::NativeApplication::nativeApplication()->dispatchEvent(back);
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(AppTest, ActivationReachesTheHooksOnceTheyAreSet) {
    rt::Runtime runtime;
    auto app = appFor("en");
    runtime.inject(rt::Input::activation(false));
    runtime.inject(rt::Input::activation(true));
    // Before the hooks are set, activation input must pass without throwing.
    EXPECT_NO_THROW(runtime.tick());

    std::vector<std::string> calls;
    app->activate = [&] { calls.push_back("activate"); };
    app->deactivate = [&] { calls.push_back("deactivate"); };
    runtime.inject(rt::Input::activation(false));
    runtime.inject(rt::Input::activation(true));
    runtime.tick();
    // Once set, the hooks run in the order the activation changes were injected.
    EXPECT_EQ(calls, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(AppTest, TheTestLanguageSwitchGivesTheEnglishEdition) {
    auto app = appFor("zh-CN");
    // Turning the test-language switch off gives the English edition even though the device
    // language is zh-CN.
    app->setIsTestLanguage(false);
    EXPECT_EQ(app->version(), App::EN);
}

}  // namespace
