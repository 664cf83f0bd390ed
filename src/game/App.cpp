/*
 * Keeps one App for the whole run, made and set up on the first call to instance(): it picks the
 * ZH or EN version from the system language, sorts the OS into IOS, ANDROID or WINDOWS, records
 * the screen resolution and listens on the native application for key-down, deactivate and
 * activate. init(stage) has to follow, since it uses the system and screen figures set up here to
 * choose the ad size. The back key exits, except in a player whose type contains "External".
 * Deactivate and activate are passed on to callbacks only when those are set.
 */
#include "game/App.h"

#include <algorithm>
#include <cctype>

#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Keyboard.h"
#include "runtime/system/NativeApplication.h"

namespace game {

namespace {

// A banner kind fits when the screen is wider than the banner: 728 and 468
// points for the leaderboard and the full banner. Android screens are
// measured in pixels and asked for twice that.
constexpr int kLeaderboardWidth = 728;
constexpr int kFullBannerWidth = 468;
constexpr int kAndroidPixelsPerPoint = 2;

// Made on first use and kept for the whole run.
std::shared_ptr<App>& current() {
    // The shared_ptr is reached through a pointer that is never deleted, so it is not destroyed
    // with the other statics at exit.
    static auto* const instance = new std::shared_ptr<App>;
    return *instance;
}

bool hasText(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// initData runs only when the App is created. After resetInstance the next call makes a new App,
// sets it up again and registers its listeners again.
App& App::instance() {
    std::shared_ptr<App>& app = current();
    if (!app) {
        app = std::make_shared<App>();
        app->initData();
    }
    return *app;
}

void App::resetInstance() { current().reset(); }

const std::shared_ptr<AppEventDispatcher>& App::dispatcher() {
    // The dispatcher is a separate object that is never deleted, so resetInstance does not replace
    // it.
    static const auto* const channel = new std::shared_ptr<AppEventDispatcher>(std::make_shared<AppEventDispatcher>());
    return *channel;
}

void App::exit() {
    if (hasText(rt::Capabilities::playerType(), "External")) return;
    rt::NativeApplication::nativeApplication()->exit(0);
}

// The argument is ignored: any call sets the version to EN.
void App::setIsTestLanguage(bool) { _version = EN; }

void App::initData() {
    _version = hasText(rt::Capabilities::language(), ZH) ? ZH : EN;
    readSystem();
    _screenW = rt::toInt(rt::Capabilities::screenResolutionX());
    _screenH = rt::toInt(rt::Capabilities::screenResolutionY());
    const auto& application = rt::NativeApplication::nativeApplication();
    application->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &App::onKeyDownHandler);
    application->addEventListener(rt::Event::DEACTIVATE, this, &App::toDeactivate);
    application->addEventListener(rt::Event::ACTIVATE, this, &App::toActivate);
}

// If the OS name contains none of the three words, _system keeps its previous value.
void App::readSystem() {
    const std::string os = upperCase(rt::Capabilities::os());
    if (hasText(os, "IPHONE")) {
        _system = IOS;
        rt::trace("这是爱疯");
    } else if (hasText(os, "ANDROID")) {
        _system = ANDROID;
        rt::trace("这是安卓");
    } else if (hasText(os, "WINDOWS")) {
        _system = WINDOWS;
        rt::trace("这是windows系列");
    }
}

void App::init(const rt::Stage& stage) {
    _stageW = stage.stageWidth();
    _stageH = stage.stageHeight();
    const std::string& orientation = stage.orientation();
    const bool rotated = orientation == rt::Stage::ROTATED_LEFT || orientation == rt::Stage::ROTATED_RIGHT;
    // Only the two rotated orientations count as LANDSCAPE; every other orientation is PORTRAIT.
    _aspectRatio = rotated ? LANDSCAPE : PORTRAIT;
    if (_system == IOS) {
        iosBanner();
    } else if (_system == ANDROID) {
        androidBanner();
    } else {
        _adsize = BANNER;
    }
}

void App::iosBanner() {
    // In landscape the screen height is compared instead of the width. For example, 768 is above
    // 728 and gives IAB_LEADERBOARD, 640 gives FULL_BANNER and 320 gives BANNER.
    const int d = _aspectRatio == LANDSCAPE ? _screenH : _screenW;
    if (d > kLeaderboardWidth) {
        _adsize = IAB_LEADERBOARD;
    } else if (d > kFullBannerWidth) {
        _adsize = FULL_BANNER;
    } else {
        _adsize = BANNER;
    }
}

void App::androidBanner() {
    const int d = _screenW;
    // The thresholds are 1456 and 936 pixels, so a 1080-pixel-wide screen gets FULL_BANNER.
    if (d > kLeaderboardWidth * kAndroidPixelsPerPoint) {
        _adsize = SMART_BANNER;
    } else if (d > kFullBannerWidth * kAndroidPixelsPerPoint) {
        _adsize = FULL_BANNER;
    } else {
        _adsize = BANNER;
    }
}

// A clip whose current label is ZH or EN goes to the label of the version. Any other clip goes to
// frame 1 for ZH and to frame 2 otherwise.
void App::twoFrame(rt::MovieClip& mc) {
    const std::string label = mc.currentFrameLabel();
    rt::trace(label.empty() ? "null" : label);
    if (label == ZH || label == EN) {
        mc.gotoAndStop(_version);
    } else {
        mc.gotoAndStop(_version == ZH ? 1 : 2);
    }
}

void App::toDeactivate(rt::Event&) {
    if (deactivate) deactivate();
}

void App::toActivate(rt::Event&) {
    if (activate) activate();
}

void App::onKeyDownHandler(rt::KeyboardEvent& e) {
    if (e.keyCode() != rt::Keyboard::BACK) return;
    // The default is prevented only when the event allows it; exit() runs either way.
    if (e.cancelable()) e.preventDefault();
    exit();
}

}  // namespace game
