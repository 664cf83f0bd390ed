/*
 * Opening a window in a build without a window system always throws, pointing the user to
 * --headless.
 */
#include "runtime/platform/WindowBackend.h"

#include <stdexcept>

namespace rt {

std::unique_ptr<Backend> WindowBackend::open(std::shared_ptr<BitmapData>, Settings) {
    throw std::runtime_error("this build has no window (built with -DVELK_WITH_SDL=OFF): run it with --headless");
}

}  // namespace rt
