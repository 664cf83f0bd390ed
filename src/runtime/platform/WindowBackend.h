#pragma once

#include <cstdint>
#include <memory>

#include "Backend.h"
#include "runtime/display/BitmapData.h"

namespace rt {

// The windowed backend, made without its platform's headers. A build without
// a window system (-DVELK_WITH_SDL=OFF) has none and says so when asked.
class WindowBackend {
public:
    struct Settings {
        bool mouseIsFinger = false;  // --touch
        std::int64_t frames = -1;    // ticks to run; -1 until the window closes or the runtime quits
    };

    // A backend whose window shows `frame` (800 x 480), already open. Throws
    // std::runtime_error saying what could not start.
    static std::unique_ptr<Backend> open(std::shared_ptr<BitmapData> frame, Settings settings);
};

}  // namespace rt
