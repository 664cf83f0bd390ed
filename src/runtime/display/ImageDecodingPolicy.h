#pragma once

#include <string_view>

namespace rt {

// When a loaded image is decoded. Images are always decoded as they load, so
// both values behave as ON_LOAD.
struct ImageDecodingPolicy {
    static constexpr std::string_view ON_DEMAND = "onDemand";
    static constexpr std::string_view ON_LOAD = "onLoad";
};

}  // namespace rt
