#pragma once

#include <cstdint>

namespace contentgen {

// White noise from a fixed seed (xorshift32): the same sequence on every
// build, so the generated files are the same bytes every time.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Uniform in [-1, 1).
    double next();
    // Uniform in [0, 1).
    double unit();

private:
    std::uint32_t state_;
};

}  // namespace contentgen
