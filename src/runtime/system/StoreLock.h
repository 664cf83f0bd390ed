#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rt {

// The lock that keeps a store to one game at a time: an exclusive flock on an
// empty file beside the store (the store itself is replaced by every save, so
// it cannot carry a lock). Within one process every holder shares the same
// lock, which is released when the last holder lets it go; the descriptor is
// closed on exec, so a program started by the game does not inherit it.
class StoreLock {
public:
    enum class Outcome { held, usedByAnotherGame, unavailable };

    struct Result {
        Outcome outcome = Outcome::unavailable;
        std::shared_ptr<StoreLock> lock;  // set when held
    };

    // The lock of the store at `storePath`, making the save directory if
    // needed. Unavailable when the lock file cannot be made (the directory
    // cannot be written): nothing can be saved there then, which the save
    // itself reports.
    static Result take(const std::filesystem::path& storePath);

    // What the player is told when another game holds the store.
    static std::string inUseMessage(const std::filesystem::path& storePath);

    explicit StoreLock(int fd) : fd_(fd) {}
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_;
};

}  // namespace rt
