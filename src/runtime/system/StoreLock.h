#pragma once

#include <filesystem>
#include <string>

namespace rt {

// The lock that keeps a store to one game at a time: an exclusive flock on an
// empty file beside the store (the store itself is replaced by every save, so
// it cannot carry a lock). The process holds each store's lock from the first
// take until releaseAll, so every later take of it in this process succeeds;
// the descriptor is closed on exec, so a program started by the game does not
// inherit it.
class StoreLock {
public:
    enum class Outcome {
        held,
        // The file system cannot lock (flock refused as unsupported): the
        // store is used as if unlocked.
        unsupported,
        usedByAnotherGame,
        // The lock file cannot be made or opened: a store that cannot be kept
        // to one game is not used.
        cannotBeOpened,
    };

    struct Result {
        Outcome outcome = Outcome::cannotBeOpened;
        // What the player is told, unless the lock is held.
        std::string problem;
    };

    StoreLock() = delete;

    // The lock of the store at `storePath`, making the save directory if needed.
    static Result take(const std::filesystem::path& storePath);
    // Lets every lock of this process go.
    static void releaseAll();
};

}  // namespace rt
