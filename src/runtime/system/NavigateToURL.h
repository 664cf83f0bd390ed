#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "URLRequest.h"

namespace rt {

// Opening a web page in the system's browser. Every call is recorded; only
// http and https addresses reach the opener, which the window backend installs
// (headless there is none, so nothing opens). Anything else is refused and
// reported on stderr.
class NavigateToURL {
public:
    struct Call {
        std::string url;
        std::string window;
        bool allowed;  // an http or https address, handed to the opener if there is one
    };
    // Answers false when the browser could not be started.
    using Opener = std::function<bool(const std::string& url)>;

    static constexpr std::size_t kCallLogCapacity = 64;

    static void navigate(const URLRequest& request, std::string_view window);

    // An absolute http or https address with a host, of visible ASCII
    // characters only, so that it cannot read as anything but an address to
    // the browser launcher.
    static bool isAllowed(std::string_view url);

    // An empty opener opens nothing.
    static void setOpener(Opener opener);

    // The last kCallLogCapacity calls, oldest first.
    static std::vector<Call> calls();
    static void clearCalls();
};

inline void navigateToURL(const URLRequest& request, std::string_view window = {}) {
    NavigateToURL::navigate(request, window);
}

}  // namespace rt
