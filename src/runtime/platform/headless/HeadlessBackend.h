#pragma once

#include <cstdint>
#include <map>

#include "runtime/platform/Backend.h"

namespace rt {

// No window and no pacing: ticks as fast as it can, a given number of times
// (or, with a negative count, until the runtime quits). Input comes from a
// schedule of ticks.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::int64_t frames) : frames_(frames) {}

    // Injected just before tick number `tick` (counting from 0) runs.
    void schedule(std::uint64_t tick, const Input& input) { schedule_.emplace(tick, input); }

    int run(Runtime& runtime) override;

private:
    std::int64_t frames_;
    std::multimap<std::uint64_t, Input> schedule_;
};

}  // namespace rt
