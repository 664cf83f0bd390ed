/*
 * Reads the two ad unit identifiers from environment settings, falling back to the constants
 * declared beside them.
 */
#include "AdUnits.h"

#include "runtime/core/Environment.h"

namespace rt {

AdUnits AdUnits::fromEnvironment() {
    return AdUnits{Environment::setting("VELK_AD_BANNER_UNIT", kStandInBanner),
                   Environment::setting("VELK_AD_INTERSTITIAL_UNIT", kStandInInterstitial)};
}

}  // namespace rt
