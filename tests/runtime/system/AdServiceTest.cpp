#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/RecordingAdService.h"
#include "runtime/core/Trace.h"
#include "runtime/system/AdService.h"
#include "runtime/system/AdUnits.h"
#include "runtime/system/NullAdService.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

using rt::AdService;

TEST(AdServiceTest, TheDefaultServiceIsUnsupportedAndDoesNothing) {
    auto service = AdService::instance();
    ASSERT_NE(std::dynamic_pointer_cast<rt::NullAdService>(service), nullptr);
    EXPECT_FALSE(service->isSupported());
    int received = 0;
    std::vector<std::string> traced;
    // Trace output is caught through a replaced sink, and the old sink is put back before any
    // assertion so a failure leaves no capture in place.
    rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
    service->addEventListener(AdService::BANNER_RECEIVED, service.get(), "r", [&](rt::Event&) { ++received; });
    service->setTraceEnabled(true);
    service->init("banner-unit", "interstitial-unit");
    service->showBanner(AdService::BannerSize::BANNER, AdService::BannerPosition::BOTTOM_CENTER);
    service->hideBanner();
    service->cacheInterstitial();
    service->showInterstitial();
    rt::Trace::setSink(previous);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(traced.empty());
    // The instance is shared with later tests, so the listener and the trace flag are reset here.
    service->removeEventListener(AdService::BANNER_RECEIVED, service.get(), "r");
    service->setTraceEnabled(false);
}

TEST(AdServiceTest, AnInstalledServiceGetsTheRequestsAndTracesThemWhileAsked) {
    auto recording = std::make_shared<fixtures::RecordingAdService>();
    AdService::install(recording);
    auto service = AdService::instance();
    EXPECT_EQ(service, recording);
    std::vector<std::string> received;
    service->addEventListener(AdService::BANNER_RECEIVED, service.get(), "r",
                              [&](rt::Event& e) { received.push_back(e.type()); });
    std::vector<std::string> traced;
    rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });

    // Made before tracing is enabled, this call is recorded but not traced; only showBanner
    // reaches the trace, with the "AdService: " prefix.
    service->cacheInterstitial();
    service->setTraceEnabled(true);
    service->showBanner(AdService::BannerSize::FullBanner, AdService::BannerPosition::BOTTOM_CENTER);
    // The fixture fires BANNER_RECEIVED, whose event type reads "onBannerReceive".
    recording->receiveBanner();
    rt::Trace::setSink(previous);

    EXPECT_EQ(recording->calls(),
              (std::vector<std::string>{"cacheInterstitial", "showBanner FullBanner BOTTOM_CENTER"}));
    EXPECT_EQ(traced, (std::vector<std::string>{"AdService: showBanner FullBanner BOTTOM_CENTER"}));
    EXPECT_EQ(received, (std::vector<std::string>{"onBannerReceive"}));

    AdService::install(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<rt::NullAdService>(AdService::instance()), nullptr);
}

TEST(AdServiceTest, TheUnitIdentifiersAreSettingsWithStandIns) {
    ScopedEnvironment environment;
    environment.set("VELK_AD_BANNER_UNIT", nullptr);
    environment.set("VELK_AD_INTERSTITIAL_UNIT", "");
    rt::AdUnits units = rt::AdUnits::fromEnvironment();
    EXPECT_EQ(units.banner, rt::AdUnits::kStandInBanner);
    EXPECT_EQ(units.interstitial, rt::AdUnits::kStandInInterstitial);

    environment.set("VELK_AD_BANNER_UNIT", "ca-banner/1");
    environment.set("VELK_AD_INTERSTITIAL_UNIT", "ca-inter/2");
    units = rt::AdUnits::fromEnvironment();
    EXPECT_EQ(units.banner, "ca-banner/1");
    EXPECT_EQ(units.interstitial, "ca-inter/2");
}

}  // namespace
