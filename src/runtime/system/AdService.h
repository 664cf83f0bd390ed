#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// The advertising service the game's ad bridge talks to: banners and
// interstitials. It answers nothing but the device-support test; a banner
// that was asked for arrives later as a BANNER_RECEIVED event on the service.
// The unit identifiers are the game's settings (AdUnits), passed to init().
// While tracing is on, the service's own messages go to the trace log.
class AdService : public EventDispatcher {
public:
    static constexpr std::string_view BANNER_RECEIVED = "onBannerReceive";

    enum class BannerSize { BANNER, FullBanner, IAB_LEADERBOARD };
    enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

    // The installed service; a NullAdService until another is installed.
    static std::shared_ptr<AdService> instance();
    // A null service puts the NullAdService back.
    static void install(std::shared_ptr<AdService> service);

    virtual bool isSupported() const = 0;
    void setTraceEnabled(bool enabled) { traceEnabled_ = enabled; }
    bool traceEnabled() const { return traceEnabled_; }
    virtual void init(const std::string& bannerUnitId, const std::string& interstitialUnitId) = 0;
    virtual void showBanner(BannerSize size, BannerPosition position) = 0;
    virtual void hideBanner() = 0;
    virtual void cacheInterstitial() = 0;
    virtual void showInterstitial() = 0;

protected:
    // A message of the service: traced as "AdService: message" while tracing is on.
    void report(std::string_view message) const;

private:
    bool traceEnabled_ = false;
};

}  // namespace rt
