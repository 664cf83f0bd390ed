/*
 * A test ad service that appends each request to calls_ as one text line, with the enum values
 * turned into names by nameOf. receiveBanner fires BANNER_RECEIVED through the inherited
 * dispatchEvent, as a real service would when a banner arrives.
 */
#include "RecordingAdService.h"

namespace rt {

namespace {

std::string nameOf(AdService::BannerSize size) {
    switch (size) {
        case AdService::BannerSize::BANNER: return "BANNER";
        case AdService::BannerSize::FullBanner: return "FullBanner";
        case AdService::BannerSize::IAB_LEADERBOARD: return "IAB_LEADERBOARD";
    }
    // Reached only for a value outside the listed enumerators. It gives an empty name, so the
    // recorded line holds two spaces in a row.
    return {};
}

std::string nameOf(AdService::BannerPosition position) {
    switch (position) {
        case AdService::BannerPosition::TOP_CENTER: return "TOP_CENTER";
        case AdService::BannerPosition::BOTTOM_CENTER: return "BOTTOM_CENTER";
    }
    return {};
}

}  // namespace

void RecordingAdService::setTraceEnabled(bool enabled) {
    // Recorded as, for example, "setTraceEnabled true".
    calls_.push_back(std::string("setTraceEnabled ") + (enabled ? "true" : "false"));
}

void RecordingAdService::init(const std::string& bannerUnitId, const std::string& interstitialUnitId) {
    calls_.push_back("init " + bannerUnitId + " " + interstitialUnitId);
}

void RecordingAdService::showBanner(BannerSize size, BannerPosition position) {
    calls_.push_back("showBanner " + nameOf(size) + " " + nameOf(position));
}

void RecordingAdService::receiveBanner() {
    Event received(BANNER_RECEIVED);
    dispatchEvent(received);
}

}  // namespace rt
