/*
 * Runs Main's start-up once it is on the stage and relays ad requests to the ad service. init
 * removes its own ADDED_TO_STAGE listener, so the chain runs once. assetLoaded sets up the data,
 * publishes Main as GameManager::ctn before the image preloader needs it, and puts GMask on the
 * stage. adInit then readies the device profile, the ad service and the activation hooks. Ad
 * messages reach zt, which maps each request string to one service call; GameManager::isShowBanner
 * is the shared flag that onAdReceived reads to hide a banner no screen asked for.
 */
#include "Main.h"

#include <stdexcept>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ImgAsset.h"
#include "game/SceneName.h"
#include "game/media/SoundEngine.h"
#include "game/utils/GetObj.h"
#include "runtime/display/Stage.h"
#include "runtime/system/AdUnits.h"

namespace game {

namespace {

// Maps the profile's size name to the service's banner size; any name other than the two known
// ones gives BANNER.
rt::AdService::BannerSize bannerSizeOf(const std::string& adsize) {
    if (adsize == App::FULL_BANNER) return rt::AdService::BannerSize::FullBanner;
    if (adsize == App::IAB_LEADERBOARD) return rt::AdService::BannerSize::IAB_LEADERBOARD;
    return rt::AdService::BannerSize::BANNER;
}

}  // namespace

// Made by code, Main is never on the stage yet: it starts when it is added.
Main::Main() { addEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::init); }

void Main::init(rt::Event&) {
    // Removed first, so a later re-adding of Main to the stage does not run the start-up chain
    // again.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Main::init);
    assetLoaded();
    adInit();
}

void Main::assetLoaded() {
    DataManager::init();
    // Must come before initAndExecute, which throws when the game container is not set; the cast
    // holds because Main is a MovieClip.
    GameManager::ctn = std::static_pointer_cast<rt::MovieClip>(shared_from_this());
    ImgAsset::ins().initAndExecute([this] { imgLoaded(); });
    auto mask = GetObj::byNameAs<rt::MovieClip>("GMask");
    if (!mask) throw std::runtime_error("the content has no clip GMask");
    // Added to the stage after Main, not inside Main, so the mask sits above the whole game
    // container.
    stage()->addChild(mask);
}

void Main::adInit() {
    App::instance().init(*stage());
    initAdmob();
    App::dispatcher()->addMsg(AppEvent::AD_RECEVIE, this, &Main::zt);
    App::instance().activate = [] { SoundEngine::ins().setVol(1); };
    App::instance().deactivate = [] { SoundEngine::ins().setVol(0); };
}

void Main::initAdmob() {
    admob = rt::AdService::instance();
    // On a platform without support the service is kept but is neither initialised nor given the
    // banner listener.
    if (!admob->isSupported()) return;
    admob->setTraceEnabled(true);
    const rt::AdUnits units = rt::AdUnits::fromEnvironment();
    admob->init(units.banner, units.interstitial);
    admob->addEventListener(rt::AdService::BANNER_RECEIVED, this, &Main::onAdReceived);
}

void Main::zt(AppEvent& e) {
    // A message whose data is not a string is ignored.
    const std::string* request = e.data.get<std::string>();
    if (!request) return;
    if (*request == AppEvent::CACHE_INSER_AD) {
        admob->cacheInterstitial();
    } else if (*request == AppEvent::INSER_AD) {
        admob->showInterstitial();
    } else if (*request == AppEvent::BANNER_AD) {
        showBanner("bottom");
    } else if (*request == AppEvent::HIDE_BANNER) {
        // The flag is lowered before hiding, so a banner that arrives afterwards is hidden again
        // by onAdReceived.
        GameManager::isShowBanner = false;
        admob->hideBanner();
    }
}

void Main::showBanner(const std::string& position) {
    const auto where =
        position == "top" ? rt::AdService::BannerPosition::TOP_CENTER : rt::AdService::BannerPosition::BOTTOM_CENTER;
    admob->showBanner(bannerSizeOf(App::instance().adsize()), where);
}

void Main::onAdReceived(rt::Event& e) {
    // A banner that arrives while isShowBanner is false is hidden at once.
    if (e.type() == rt::AdService::BANNER_RECEIVED && !GameManager::isShowBanner) admob->hideBanner();
}

void Main::imgLoaded() { GameManager::createScene(SceneName::gameTitle); }

void Main::soundOn() { SoundEngine::ins().setVol(1); }

void Main::soundOff() { SoundEngine::ins().setVol(0); }

}  // namespace game
