#pragma once

#include <chrono>

namespace rt {

// When the next tick is due. Each tick lasts the length the runtime gave it
// (1000 / frameRate ms at its start), so a rate change paces from the next
// tick on. A backend that falls more than a tick behind starts afresh from
// now rather than rushing through the ticks it missed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    Clock::time_point due() const { return due_; }
    // The tick that was due has run and lasted `milliseconds`.
    void ticked(double milliseconds, Clock::time_point now);

private:
    Clock::time_point due_;
};

}  // namespace rt
