#include "AdUnits.h"

#include <cstdlib>

namespace rt {

namespace {

std::string setting(const char* variable, const char* standIn) {
    const char* value = std::getenv(variable);
    return (value && *value) ? value : standIn;
}

}  // namespace

AdUnits AdUnits::fromEnvironment() {
    return AdUnits{setting("VELK_AD_BANNER_UNIT", kStandInBanner),
                   setting("VELK_AD_INTERSTITIAL_UNIT", kStandInInterstitial)};
}

}  // namespace rt
