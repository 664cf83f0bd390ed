#pragma once

#include <string>
#include <string_view>

namespace game {

// The two more-games pages: one for the Chinese edition, one for the others.
// They are settings, never taken from the content or from input:
// VELK_MORE_GAMES_URL_ZH and VELK_MORE_GAMES_URL_EN replace the stand-ins,
// which lead nowhere. The page is opened with the query kQuery.
struct MoreGamesPages {
    static constexpr const char* kStandInZh = "http://more-games.invalid/zh/";
    static constexpr const char* kStandInEn = "http://more-games.invalid/en/";
    static constexpr const char* kQuery = "?Corvantis";

    std::string zh;
    std::string en;

    // The pages of this run: the environment's, else the stand-ins.
    static MoreGamesPages fromEnvironment();

    // The address for an edition ("zh" or any other), query included.
    std::string address(std::string_view version) const;
};

}  // namespace game
