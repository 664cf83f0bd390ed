#pragma once

#include "Runtime.h"

namespace rt {

// Drives a runtime: feeds it input, paces its ticks and shows its frames.
class Backend {
public:
    virtual ~Backend() = default;
    // Ticks until the backend's end or the runtime's quit; answers the exit status.
    virtual int run(Runtime& runtime) = 0;
};

}  // namespace rt
