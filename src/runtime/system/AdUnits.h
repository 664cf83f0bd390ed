#pragma once

#include <string>

namespace rt {

// The two ad unit identifiers the ad service is configured with. They are
// settings, never built in: VELK_AD_BANNER_UNIT and VELK_AD_INTERSTITIAL_UNIT
// replace the stand-ins, which no real service accepts.
struct AdUnits {
    static constexpr const char* kStandInBanner = "stand-in-banner-unit";
    static constexpr const char* kStandInInterstitial = "stand-in-interstitial-unit";

    std::string banner;
    std::string interstitial;

    // The identifiers of this run: the environment's, else the stand-ins.
    static AdUnits fromEnvironment();
};

}  // namespace rt
