#pragma once

#include <string>

namespace rt {

// Settings read from the environment.
class Environment {
public:
    Environment() = delete;

    // The variable's value, or `fallback` when it is unset or empty.
    static std::string setting(const char* variable, const char* fallback);
};

}  // namespace rt
