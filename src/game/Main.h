#pragma once

#include <memory>
#include <string>

#include "game/app/event/AppEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/system/AdService.h"

namespace game {

// The class that starts the game, and the game container itself. Once on
// the stage it runs the start-up chain, once: the edition flag, the game
// container, the image preloader (which opens the title screen on the frame
// after the last image), the overlay on top of the stage, the device
// profile, the ad service and the activation hooks.
//
// It is also the bridge to the ad service: screens send an AppEvent of type
// AD_RECEVIE through App::dispatcher() and zt turns it into a call on the
// service. A banner that arrives while no screen wants one is hidden again.
class Main : public rt::MovieClip {
public:
    Main();

    void init(rt::Event& e);
    void adInit();
    // Listener of the ad messages: "cacheInserAd", "inserAd", "bannerAd" and
    // "hideBanner"; anything else is ignored.
    void zt(AppEvent& e);
    void initAdmob();
    void onAdReceived(rt::Event& e);
    // A banner of the profile's size at the top centre for "top", else at the
    // bottom centre.
    void showBanner(const std::string& position);
    void assetLoaded();
    void imgLoaded();
    // Music and effects at full volume, or silent.
    void soundOn();
    void soundOff();

private:
    std::shared_ptr<rt::AdService> admob;
};

}  // namespace game
