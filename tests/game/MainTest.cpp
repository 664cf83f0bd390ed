/*
 * Starts the game's Main over a small set of symbol classes in a headless runtime. The tests check
 * what start-up shows frame by frame, that it runs only once, and how focus and Main's own sound
 * calls set the volume. StartUpTest builds the content and a runtime for each test, and its
 * destructor clears the globals Main sets. AdBridgeTest installs a RecordingAdService before Main
 * is added to the stage. It then sends ad messages through the app dispatcher and compares the
 * calls the service records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/AppTestAccess.h"
#include "fixtures/RecordingAdService.h"
#include "fixtures/ScopedClasses.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ImgAsset.h"
#include "game/Main.h"
#include "game/app/event/AppEvent.h"
#include "game/media/SoundEngine.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

using fixtures::RecordingAdService;
using fixtures::ScopedClasses;
using game::App;
using game::AppEvent;
using game::GameManager;
using game::Main;

// ImgCtn places Pose three times, as a, b and c; the first test expects the image count to stop at
// three.
const char* const kStartUpContent = R"(
  <symbol class="LoadingSkin"><frame label="en" stop="true"/><frame label="zh" stop="true"/></symbol>
  <symbol class="GMask"/>
  <symbol class="TitleSkin"><frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#204020"/></frame></symbol>
  <symbol class="Pose"><frame><rect x="0" y="0" width="2" height="2" fill="#FF0000"/></frame></symbol>
  <symbol class="ImgCtn">
    <frame><place symbol="Pose" name="a"/><place symbol="Pose" name="b"/><place symbol="Pose" name="c"/></frame>
  </symbol>)";
// Names each symbol of the content, in the order they appear, for ScopedClasses to define.
const std::vector<std::string> kStartUpClasses{"LoadingSkin", "GMask", "TitleSkin", "Pose", "ImgCtn"};

// The start-up over small stand-in content in a headless runtime; everything
// global that it sets is put back afterwards.
class StartUpTest : public ::testing::Test {
protected:
    // The title it opens plays its music: the sound classes must be there
    // before the game's sound registry is first made.
    StartUpTest() { rt::SoundLibrary::loadShipped(); }
    // Members are destroyed only after this body runs, so the runtime and the content classes
    // still exist while these globals are cleared.
    ~StartUpTest() override {
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
        GameManager::isShowBanner = false;
        rt::AdService::install(nullptr);
        rt::Capabilities::reset();
        game::AppTestAccess::resetInstance();
        game::DataManager::enType = savedEnType;
    }

    // Adding Main to the stage is what starts it, as ItStartsOnceOnTheFirstAddToTheStage shows.
    std::shared_ptr<Main> start() {
        auto main = std::make_shared<Main>();
        runtime->stage()->addChild(main);
        return main;
    }

    // What one frame shows: the skins in the game container, bottom first,
    // and whether the overlay is the stage's top child.
    static std::string shown(const rt::Stage& stage, const Main& main) {
        std::string out;
        for (int i = 0; i < main.numChildren(); ++i) {
            const rt::Symbol* symbol = main.getChildAt(i)->symbol();
            // A child without a symbol shows as "?". The trailing space makes one LoadingSkin
            // child read "LoadingSkin | GMask on top".
            out += (symbol ? symbol->className : "?") + " ";
        }
        // Needs at least one stage child; once Main is started the stage holds Main and the
        // overlay.
        const rt::Symbol* top = stage.getChildAt(stage.numChildren() - 1)->symbol();
        return out + (top && top->className == "GMask" ? "| GMask on top" : "| GMask not on top");
    }

    // Declared first, so the language flag is read before any other member is made.
    bool savedEnType = game::DataManager::enType;
    ScopedClasses content{kStartUpContent, kStartUpClasses};
    // Tests may swap in a fresh runtime, as the banner-size test does for each profile.
    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>();
};

TEST_F(StartUpTest, TheLoadingSkinShowsWhileImagesAreMadeThenTheTitleOnTheFrameAfterTheLast) {
    auto main = start();
    std::vector<std::string> frames;
    // The hook is set after start-up, so the state before the first tick is checked directly
    // below.
    runtime->setRenderHook([&](rt::Stage& stage) { frames.push_back(shown(stage, *main)); });
    EXPECT_EQ(GameManager::ctn, main);
    EXPECT_EQ(shown(*runtime->stage(), *main), "LoadingSkin | GMask on top");

    std::vector<std::size_t> images;
    for (int tick = 0; tick < 5; ++tick) {
        runtime->tick();
        images.push_back(game::ImgAsset::ins().images.size());
    }
    // One image is made per tick until there are three. The title replaces the loading skin on the
    // fourth frame, the one after the third image.
    EXPECT_EQ(images, (std::vector<std::size_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(frames, (std::vector<std::string>{"LoadingSkin | GMask on top", "LoadingSkin | GMask on top",
                                                "LoadingSkin | GMask on top", "TitleSkin | GMask on top",
                                                "TitleSkin | GMask on top"}));
    // Stops the test before a null scene would be dereferenced on the next line.
    ASSERT_TRUE(GameManager::scenes["GameTitle"]);
    EXPECT_EQ(GameManager::scenes["GameTitle"]->body, main->getChildAt(0));
}

TEST_F(StartUpTest, ItStartsOnceOnTheFirstAddToTheStage) {
    auto main = std::make_shared<Main>();
    EXPECT_EQ(GameManager::ctn, nullptr);
    runtime->stage()->addChild(main);
    // Removing and adding again must not start a second time: Main keeps one child and the stage
    // holds only Main and one overlay.
    runtime->stage()->removeChild(main.get());
    runtime->stage()->addChild(main);
    EXPECT_EQ(main->numChildren(), 1);
    EXPECT_EQ(runtime->stage()->numChildren(), 2);  // Main and one overlay
    // With capabilities as reset, the app reads a stage width of 800 and the BANNER ad size.
    EXPECT_EQ(App::instance().stageW(), 800);
    EXPECT_EQ(App::instance().adsize(), App::BANNER);
}

TEST_F(StartUpTest, DeactivationSilencesTheSoundAndActivationRestoresIt) {
    auto main = start();
    game::SoundEngine& sound = game::SoundEngine::ins();
    sound.setVol(0.3);
    runtime->inject(rt::Input::activation(false));
    // Injected input takes effect on the next tick.
    runtime->tick();
    EXPECT_EQ(sound.getVol(), 0);
    // Activation then gives 1, not this 0.5, so it sets full volume rather than the last value
    // set.
    sound.setVol(0.5);
    runtime->inject(rt::Input::activation(true));
    runtime->tick();
    EXPECT_EQ(sound.getVol(), 1);
    // Main's own calls change the volume at once, without a tick.
    main->soundOff();
    EXPECT_EQ(sound.getVol(), 0);
    main->soundOn();
    EXPECT_EQ(sound.getVol(), 1);
}

class AdBridgeTest : public StartUpTest {
protected:
    std::shared_ptr<Main> startWith(bool supported) {
        service = std::make_shared<RecordingAdService>(supported);
        // Installed before start so Main finds the service when it starts.
        rt::AdService::install(service);
        return start();
    }
    // The request travels as the payload of the AD_RECEVIE message.
    static void send(const rt::Any& request) { App::dispatcher()->sendMsg(AppEvent::AD_RECEVIE, request); }

    std::shared_ptr<RecordingAdService> service;
};

TEST_F(AdBridgeTest, ASupportedServiceIsConfiguredFromTheSettingsAndTracesItsMessages) {
    ScopedEnvironment environment;
    // Both unit settings must be in the environment before start, since init receives them then.
    environment.set("VELK_AD_BANNER_UNIT", "banner-7");
    environment.set("VELK_AD_INTERSTITIAL_UNIT", "inter-9");
    auto main = startWith(true);
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"init banner-7 inter-9"}));
    EXPECT_TRUE(service->traceEnabled());
    EXPECT_TRUE(service->hasEventListener(rt::AdService::BANNER_RECEIVED));

    std::vector<std::string> traced;
    rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
    send(AppEvent::BANNER_AD);
    // The previous sink is put back before any expectation runs.
    rt::Trace::setSink(previous);
    EXPECT_EQ(traced, (std::vector<std::string>{"AdService: showBanner BANNER BOTTOM_CENTER"}));
}

TEST_F(AdBridgeTest, AnUnsupportedServiceIsLeftUnconfiguredButStillGetsTheRequests) {
    auto main = startWith(false);
    EXPECT_TRUE(service->calls().empty());
    EXPECT_FALSE(service->traceEnabled());
    EXPECT_FALSE(service->hasEventListener(rt::AdService::BANNER_RECEIVED));
    // Even unconfigured, the service receives show requests.
    send(AppEvent::INSER_AD);
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"showInterstitial"}));
}

TEST_F(AdBridgeTest, EachAdMessageBecomesItsRequest) {
    // Each row gives a payload, the calls it should cause and the banner flag afterwards. Only
    // HIDE_BANNER clears the flag; the last four payloads cause nothing.
    struct Message {
        rt::Any data;
        std::vector<std::string> calls;
        bool showBannerAfter;
    };
    auto main = startWith(true);
    const std::vector<Message> messages = {
        {AppEvent::CACHE_INSER_AD, {"cacheInterstitial"}, true},
        {AppEvent::INSER_AD, {"showInterstitial"}, true},
        {AppEvent::BANNER_AD, {"showBanner BANNER BOTTOM_CENTER"}, true},
        {AppEvent::HIDE_BANNER, {"hideBanner"}, false},
        {std::string("bannerad"), {}, true},
        {AppEvent::BUTTON_CLICK, {}, true},
        {5, {}, true},
        {nullptr, {}, true},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.calls.empty() ? "ignored" : m.calls.front());
        service->clearCalls();
        // The flag is set on each pass so that a false in the table shows which message cleared
        // it.
        GameManager::isShowBanner = true;
        send(m.data);
        EXPECT_EQ(service->calls(), m.calls);
        EXPECT_EQ(GameManager::isShowBanner, m.showBannerAfter);
    }
    service->clearCalls();
    // The position argument picks the anchor: "top" gives TOP_CENTER.
    main->showBanner("top");
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"showBanner BANNER TOP_CENTER"}));
}

TEST_F(AdBridgeTest, TheBannerHasTheSizeOfTheProfile) {
    struct Profile {
        const char* os;
        double screenX;
        double screenY;
        const char* call;
    };
    for (const Profile& p : {Profile{"Android 5.0", 2560, 1440, "showBanner BANNER BOTTOM_CENTER"},
                             Profile{"Android 5.0", 1280, 720, "showBanner FullBanner BOTTOM_CENTER"},
                             Profile{"Android 5.0", 800, 480, "showBanner BANNER BOTTOM_CENTER"},
                             Profile{"iPhone OS 8", 1024, 768, "showBanner IAB_LEADERBOARD BOTTOM_CENTER"},
                             Profile{"iPhone OS 8", 1136, 640, "showBanner FullBanner BOTTOM_CENTER"}}) {
        SCOPED_TRACE(p.call);
        rt::Capabilities::setOs(p.os);
        rt::Capabilities::setScreenResolution(p.screenX, p.screenY);
        // The app and the runtime are rebuilt so each profile's OS and resolution are read afresh.
        // For example, Android at 1280x720 gets FullBanner, while Android at 800x480 gets BANNER.
        game::AppTestAccess::resetInstance();
        runtime = std::make_unique<rt::Runtime>();
        auto main = startWith(true);
        service->clearCalls();
        send(AppEvent::BANNER_AD);
        EXPECT_EQ(service->calls(), std::vector<std::string>{p.call});
    }
}

TEST_F(AdBridgeTest, ABannerThatArrivesWhenNoScreenWantsOneIsHiddenAtOnce) {
    auto main = startWith(true);
    service->clearCalls();
    GameManager::isShowBanner = true;
    // While a screen still wants the banner, its arrival causes no call; once the flag is false,
    // the arrival hides it.
    service->receiveBanner();
    EXPECT_TRUE(service->calls().empty());
    GameManager::isShowBanner = false;
    service->receiveBanner();
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"hideBanner"}));
}

}  // namespace
