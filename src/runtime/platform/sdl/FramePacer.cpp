/*
 * Advances the due time by each tick's length, and resets it to now once more than a tick behind.
 */
#include "FramePacer.h"

namespace rt {

void FramePacer::ticked(double milliseconds, Clock::time_point now) {
    auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(milliseconds));
    due_ += length;
    if (due_ + length < now) due_ = now;
}

}  // namespace rt
