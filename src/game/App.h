#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/app/event/AppEventDispatcher.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/KeyboardEvent.h"

namespace game {

// The device profile of the application: the language edition, the system,
// the screen and stage, and from them the banner size the ad bridge asks
// for. It quits on the device's Back key, forwards the application's
// activation and deactivation to two hooks, and owns the rule that sends a
// two-language skin to the frame of the edition. Made on first use and never
// shown.
class App : public rt::Sprite {
public:
    static constexpr const char* ZH = "zh";
    static constexpr const char* EN = "en";
    static constexpr const char* LANDSCAPE = "landscape";
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* BANNER = "banner";
    static constexpr const char* FULL_BANNER = "fullbanner";
    static constexpr const char* SMART_BANNER = "smartbanner";
    static constexpr const char* IAB_LEADERBOARD = "IAB_LEADERBOARD";
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WINDOWS = "windows";

    // The profile of the run, made on first use (which runs initData).
    static App& instance();
    // The one channel of the application's messages.
    static const std::shared_ptr<AppEventDispatcher>& dispatcher();
    // Quits the application, except under a player of type "External": a host
    // that runs the game embedded decides itself when it ends.
    static void exit();

    // Any value switches the edition to "en".
    void setIsTestLanguage(bool);
    // Reads the edition, the system and the screen size from the device, and
    // starts listening to the application for the Back key and activation.
    void initData();
    // Records the stage's size and orientation and chooses the banner size;
    // nothing is updated afterwards, not even when the device turns.
    void init(const rt::Stage& stage);

    // "zh" or "en"; empty until initData.
    const std::string& version() const { return _version; }
    int stageW() const { return _stageW; }
    int stageH() const { return _stageH; }
    int screenW() const { return _screenW; }
    int screenH() const { return _screenH; }
    // "landscape" or "portrait"; empty until init.
    const std::string& aspectRatio() const { return _aspectRatio; }
    // "banner", "fullbanner", "smartbanner" or "IAB_LEADERBOARD"; empty until init.
    const std::string& adsize() const { return _adsize; }

    // A clip on a frame labelled "zh" or "en" goes to the label of the edition;
    // any other goes to frame 1 in the "zh" edition and frame 2 in the other.
    // The label is written to the trace log.
    void twoFrame(rt::MovieClip& mc);

    // Called when the application is activated or deactivated, once set.
    std::function<void()> activate;
    std::function<void()> deactivate;

    void toDeactivate(rt::Event& e);
    void toActivate(rt::Event& e);
    void onKeyDownHandler(rt::KeyboardEvent& e);

private:
    // Tests make a new App after changing the device.
    friend struct AppTestAccess;

    // The next instance() makes a new App from the device as it is then.
    static void resetInstance();
    void readSystem();
    void iosBanner();
    void androidBanner();

    int _stageW = 0;
    int _stageH = 0;
    int _screenW = 0;
    int _screenH = 0;
    std::string _version;
    std::string _aspectRatio;
    std::string _adsize;
    // "ios", "android", "windows", or empty for any other system.
    std::string _system;
};

}  // namespace game
