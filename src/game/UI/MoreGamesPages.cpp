/*
 * Reads both more-games addresses from environment settings with built-in defaults; address picks
 * zh for App::ZH, else en, and appends kQuery.
 */
#include "game/UI/MoreGamesPages.h"

#include "game/App.h"
#include "runtime/core/Environment.h"

namespace game {

MoreGamesPages MoreGamesPages::fromEnvironment() {
    return MoreGamesPages{rt::Environment::setting("VELK_MORE_GAMES_URL_ZH", kStandInZh),
                          rt::Environment::setting("VELK_MORE_GAMES_URL_EN", kStandInEn)};
}

std::string MoreGamesPages::address(std::string_view version) const {
    return (version == App::ZH ? zh : en) + kQuery;
}

}  // namespace game
