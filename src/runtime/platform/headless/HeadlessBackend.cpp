/*
 * Runs ticks back to back, injecting each tick's scheduled input just before that tick, until the
 * frame count is reached or the runtime quits.
 */
#include "HeadlessBackend.h"

namespace rt {

int HeadlessBackend::run(Runtime& runtime) {
    for (std::uint64_t t = 0; frames_ < 0 || t < static_cast<std::uint64_t>(frames_); ++t) {
        auto [first, last] = schedule_.equal_range(t);
        for (auto it = first; it != last; ++it) runtime.inject(it->second);
        runtime.tick();
        if (runtime.quitRequested()) break;
    }
    return runtime.exitStatus();
}

}  // namespace rt
