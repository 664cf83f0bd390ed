#include "Random.h"

#include <chrono>

namespace rt {

Random& Random::instance() {
    static Random random;
    return random;
}

Random::Random()
    : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

void Random::seed(std::uint64_t seed) { engine_.seed(seed); }

double Random::next() {
    // 53 random bits scaled by 2^-53 lie in [0, 1) exactly.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rt
