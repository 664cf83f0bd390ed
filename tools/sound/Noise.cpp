#include "Noise.h"

namespace contentgen {

// xorshift32 never leaves, or reaches, the all-zero state.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

double Noise::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

double Noise::next() { return 2 * unit() - 1; }

}  // namespace contentgen
