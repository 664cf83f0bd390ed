#pragma once

#include <string>
#include <vector>

#include "AdService.h"

namespace rt {

// A service for tests: records every request as a line ("init BANNER-UNIT
// INTER-UNIT", "showBanner FullBanner BOTTOM_CENTER", "hideBanner", ...) and
// delivers a banner when told to.
class RecordingAdService : public AdService {
public:
    explicit RecordingAdService(bool supported = true) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    void setTraceEnabled(bool enabled) override;
    void init(const std::string& bannerUnitId, const std::string& interstitialUnitId) override;
    void showBanner(BannerSize size, BannerPosition position) override;
    void hideBanner() override { calls_.push_back("hideBanner"); }
    void cacheInterstitial() override { calls_.push_back("cacheInterstitial"); }
    void showInterstitial() override { calls_.push_back("showInterstitial"); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Dispatches BANNER_RECEIVED, as the service does when a banner has arrived.
    void receiveBanner();

private:
    bool supported_;
    std::vector<std::string> calls_;
};

}  // namespace rt
