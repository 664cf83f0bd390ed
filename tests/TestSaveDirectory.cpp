#include <stdlib.h>

#include "BuildPaths.h"

// velk_tests run by hand, outside CTest, must not read or write the player's
// own saved progress: tests that choose no save directory use the build's.
namespace {

const bool kSaveDirectoryChosen = [] {
    ::setenv("VELK_SAVE_DIR", VELK_BINARY_DIR "/test-saves", /*overwrite=*/0);
    return true;
}();

}  // namespace
