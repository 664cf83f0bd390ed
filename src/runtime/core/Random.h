#pragma once

#include <cstdint>
#include <random>

namespace rt {

// The one random source of the run: uniform draws in [0, 1), never 1.0.
// Seeded from the clock unless a seed is given (--seed), so runs can be replayed.
class Random {
public:
    static Random& instance();

    void seed(std::uint64_t seed);
    double next();

private:
    Random();
    std::mt19937_64 engine_;
};

// A draw from the run's random source, in [0, 1).
inline double mathRandom() { return Random::instance().next(); }

}  // namespace rt
