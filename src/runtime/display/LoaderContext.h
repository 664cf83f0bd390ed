#pragma once

#include <string>

#include "ImageDecodingPolicy.h"

namespace rt {

class ApplicationDomain;

// How a Loader loads. Only local image files are loaded, so the policy-file
// check and the domain do not change anything; they are kept as given.
struct LoaderContext {
    explicit LoaderContext(bool checkPolicy = false, ApplicationDomain* domain = nullptr)
        : checkPolicyFile(checkPolicy), applicationDomain(domain) {}

    bool checkPolicyFile;
    ApplicationDomain* applicationDomain;
    std::string imageDecodingPolicy = std::string(ImageDecodingPolicy::ON_DEMAND);
};

}  // namespace rt
