/*
 * Reads one environment variable, treating an empty value as unset.
 */
#include "Environment.h"

#include <cstdlib>

namespace rt {

std::string Environment::setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return (value && *value) ? value : fallback;
}

}  // namespace rt
