#include "game/utils/Counter.h"

namespace game {

bool Counter::countToTime() {
    // Unsigned addition: the count wraps instead of overflowing.
    ct = static_cast<std::int32_t>(static_cast<std::uint32_t>(ct) + 1u);
    if (ct != tt) return false;
    ct = 0;
    return true;
}

double Counter::currentPer() const { return static_cast<double>(ct) / static_cast<double>(tt); }

double Counter::currentAntPer() const {
    return (static_cast<double>(tt) - static_cast<double>(ct)) / static_cast<double>(tt);
}

}  // namespace game
