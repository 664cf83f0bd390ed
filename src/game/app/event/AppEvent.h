#pragma once

#include <string_view>

#include "runtime/core/Any.h"
#include "runtime/events/Event.h"

namespace game {

// A message of the application with a payload of any type. Ad messages are of
// type AD_RECEVIE with one of the requests below as their data.
class AppEvent : public rt::Event {
public:
    static constexpr std::string_view AD_RECEVIE = "adRecevie";
    static constexpr std::string_view INSER_AD = "inserAd";
    static constexpr std::string_view BANNER_AD = "bannerAd";
    static constexpr std::string_view CACHE_INSER_AD = "cacheInserAd";
    static constexpr std::string_view HIDE_BANNER = "hideBanner";
    static constexpr std::string_view BUTTON_INT = "int";
    static constexpr std::string_view BUTTON_REST_INT = "restInt";
    static constexpr std::string_view BUTTON_CLICK = "click";

    // Neither bubbles nor can be cancelled.
    AppEvent(std::string_view type, rt::Any data) : rt::Event(type), data(std::move(data)) {}

    rt::Any data;
};

}  // namespace game
