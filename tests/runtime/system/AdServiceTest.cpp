#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/system/AdService.h"
#include "runtime/system/NullAdService.h"
#include "runtime/system/RecordingAdService.h"

namespace {

using rt::AdService;

TEST(AdServiceTest, TheDefaultServiceIsUnsupportedAndDoesNothing) {
    auto service = AdService::instance();
    ASSERT_NE(std::dynamic_pointer_cast<rt::NullAdService>(service), nullptr);
    EXPECT_FALSE(service->isSupported());
    int received = 0;
    service->addEventListener(AdService::BANNER_RECEIVED, service.get(), "r", [&](rt::Event&) { ++received; });
    service->setTraceEnabled(true);
    service->init("banner-unit", "interstitial-unit");
    service->showBanner(AdService::BannerSize::BANNER, AdService::BannerPosition::BOTTOM_CENTER);
    service->hideBanner();
    service->cacheInterstitial();
    service->showInterstitial();
    EXPECT_EQ(received, 0);
    service->removeEventListener(AdService::BANNER_RECEIVED, service.get(), "r");
}

TEST(AdServiceTest, TheRecordingServiceRecordsEveryRequestAndDeliversBanners) {
    auto recording = std::make_shared<rt::RecordingAdService>();
    AdService::install(recording);
    auto service = AdService::instance();
    EXPECT_EQ(service, recording);
    EXPECT_TRUE(service->isSupported());
    std::vector<std::string> received;
    service->addEventListener(AdService::BANNER_RECEIVED, service.get(), "r",
                              [&](rt::Event& e) { received.push_back(e.type()); });

    service->setTraceEnabled(true);
    service->init("banner-unit", "interstitial-unit");
    service->showBanner(AdService::BannerSize::FullBanner, AdService::BannerPosition::BOTTOM_CENTER);
    service->showBanner(AdService::BannerSize::IAB_LEADERBOARD, AdService::BannerPosition::TOP_CENTER);
    service->cacheInterstitial();
    service->showInterstitial();
    service->hideBanner();
    recording->receiveBanner();

    EXPECT_EQ(recording->calls(),
              (std::vector<std::string>{"setTraceEnabled true", "init banner-unit interstitial-unit",
                                        "showBanner FullBanner BOTTOM_CENTER", "showBanner IAB_LEADERBOARD TOP_CENTER",
                                        "cacheInterstitial", "showInterstitial", "hideBanner"}));
    EXPECT_EQ(received, (std::vector<std::string>{"onBannerReceive"}));
    EXPECT_FALSE(rt::RecordingAdService(false).isSupported());

    AdService::install(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<rt::NullAdService>(AdService::instance()), nullptr);
}

}  // namespace
