#pragma once

#include <string>

namespace rt {

// The address that navigateToURL opens.
class URLRequest {
public:
    explicit URLRequest(std::string url = {}) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace rt
