/*
 * Holds the installed ad service in one function-local static, which starts as a NullAdService.
 * install replaces it and falls back to a NullAdService when given null. report writes traces only
 * while tracing is enabled.
 */
#include "AdService.h"

#include "NullAdService.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

std::shared_ptr<AdService>& installed() {
    static std::shared_ptr<AdService> service = std::make_shared<NullAdService>();
    return service;
}

}  // namespace

// A caller gets its own shared pointer, so a service it already holds stays alive after a later
// install.
std::shared_ptr<AdService> AdService::instance() { return installed(); }

void AdService::install(std::shared_ptr<AdService> service) {
    installed() = service ? std::move(service) : std::make_shared<NullAdService>();
}

void AdService::report(std::string_view message) const {
    if (traceEnabled_) trace("AdService: " + std::string(message));
}

}  // namespace rt
