/*
 * Resolves the content and generated-file directories from environment variables, falling back to
 * the built-in defaults of the same names.
 */
#include "ContentPaths.h"

#include <cstdlib>

namespace rt {

namespace {

std::string fromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset.
    return (value && *value) ? value : fallback;
}

}  // namespace

std::string ContentPaths::contentDir() { return fromEnvironment("VELK_CONTENT_DIR", VELK_CONTENT_DIR); }

std::string ContentPaths::generatedDir() { return fromEnvironment("VELK_GENERATED_DIR", VELK_GENERATED_DIR); }

}  // namespace rt
