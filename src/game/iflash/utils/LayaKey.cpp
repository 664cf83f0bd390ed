#include "game/iflash/utils/LayaKey.h"

#include "runtime/core/Number.h"

namespace game {

bool LayaKey::strictlyEquals(const LayaKey& other) const {
    // The variant's == compares numbers with IEEE ==, so NaN equals nothing.
    return value_ == other.value_;
}

std::optional<LayaKey> LayaKey::fallback() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return LayaKey(rt::parseNumber(*text));
    if (const auto* number = std::get_if<double>(&value_)) return LayaKey(rt::numberToString(*number));
    return std::nullopt;
}

}  // namespace game
