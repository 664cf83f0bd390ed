/*
 * Builds the SDL backend and opens it at once, so start-up failures throw here.
 */
#include "runtime/platform/WindowBackend.h"

#include "SdlBackend.h"

namespace rt {

std::unique_ptr<Backend> WindowBackend::open(std::shared_ptr<BitmapData> frame, Settings settings) {
    auto backend = std::make_unique<SdlBackend>(std::move(frame), settings);
    backend->open();
    return backend;
}

}  // namespace rt
