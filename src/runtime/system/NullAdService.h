#pragma once

#include "AdService.h"

namespace rt {

// The service where there is no advertising: not supported, every request
// does nothing, and no banner is ever received.
class NullAdService : public AdService {
public:
    bool isSupported() const override { return false; }
    void init(const std::string&, const std::string&) override {}
    void showBanner(BannerSize, BannerPosition) override {}
    void hideBanner() override {}
    void cacheInterstitial() override {}
    void showInterstitial() override {}
};

}  // namespace rt
