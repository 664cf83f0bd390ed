#pragma once

#include <cstdint>

namespace game {

// A frame timer: each step adds one to the count, and the step that brings
// the count to the target fires and restarts the period. Only equality fires,
// so a count past its target runs on (wrapping at 32 bits) without firing.
// Owners read and write tt and ct directly.
class Counter {
public:
    std::int32_t tt;
    std::int32_t ct;

    explicit Counter(std::int32_t tt = 1, std::int32_t ct = 0) : tt(tt), ct(ct) {}

    bool countToTime();
    double currentPer() const;
    double currentAntPer() const;
};

}  // namespace game
