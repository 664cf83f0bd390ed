#include "game/UI/MoreGamesPages.h"

#include <cstdlib>

#include "game/App.h"

namespace game {

namespace {

std::string setting(const char* variable, const char* standIn) {
    const char* value = std::getenv(variable);
    return (value && *value) ? value : standIn;
}

}  // namespace

MoreGamesPages MoreGamesPages::fromEnvironment() {
    return MoreGamesPages{setting("VELK_MORE_GAMES_URL_ZH", kStandInZh), setting("VELK_MORE_GAMES_URL_EN", kStandInEn)};
}

std::string MoreGamesPages::address(std::string_view version) const {
    return (version == App::ZH ? zh : en) + kQuery;
}

}  // namespace game
