#include "ContentPaths.h"

#include "runtime/core/Environment.h"

namespace rt {

std::string ContentPaths::contentDir() { return Environment::setting("VELK_CONTENT_DIR", VELK_CONTENT_DIR); }

std::string ContentPaths::generatedDir() { return Environment::setting("VELK_GENERATED_DIR", VELK_GENERATED_DIR); }

}  // namespace rt
