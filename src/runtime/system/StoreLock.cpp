/*
 * Keeps a store to one process with an exclusive, non-blocking flock on "<store>.lock". take makes
 * the directory, opens the lock file without following a link, and sorts flock's failures into
 * outcomes. On success it keeps the descriptor in a process-wide map, so the lock lasts until
 * releaseAll closes it. Other failures return at once, and their message names the step that
 * failed.
 */
#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

#include "runtime/core/ShownWord.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// The descriptors of the locks this process holds, by lock file.
std::map<fs::path, int>& heldLocks() {
    // Built on first use and shared by every take and by releaseAll.
    static std::map<fs::path, int> locks;
    return locks;
}

fs::path lockPathOf(const fs::path& storePath) {
    fs::path lock = storePath;
    lock += ".lock";
    return lock;
}

StoreLock::Result refused(StoreLock::Outcome outcome, std::string problem) { return {outcome, std::move(problem)}; }

std::string openError(int error) {
    // O_NOFOLLOW reports a link in the lock's place as a loop.
    return error == ELOOP ? "it is a symbolic link" : std::strerror(error);
}

bool lockingUnsupported(int error) { return error == EOPNOTSUPP || error == ENOLCK || error == EINVAL; }

std::string inUseMessage(const fs::path& storePath) {
    return "another game is using the saved progress in " + shownPath(storePath.string()) +
           "; close that game first, or give this one another save directory (--save-dir DIR or VELK_SAVE_DIR)";
}

}  // namespace

StoreLock::Result StoreLock::take(const fs::path& storePath) {
    const fs::path path = lockPathOf(storePath);
    // A flock belongs to an open file description, so opening and locking the file again would
    // collide with this process's own lock and be reported as another game.
    if (heldLocks().count(path)) return {Outcome::held, {}};

    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return refused(Outcome::cannotBeOpened, "the save directory " + shownPath(path.parent_path().string()) +
                                                    " cannot be made (" + ec.message() + ")");
    // The mode 0600 applies only when the file is created; a lock file that is already there keeps
    // its permissions.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0)
        return refused(Outcome::cannotBeOpened,
                       "the lock file " + shownPath(path.string()) + " cannot be opened (" + openError(errno) + ")");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
        if (error == EWOULDBLOCK) return refused(Outcome::usedByAnotherGame, inUseMessage(storePath));
        if (lockingUnsupported(error))
            return refused(Outcome::unsupported, "the file system of " + shownPath(path.string()) +
                                                     " cannot lock files (" + std::strerror(error) +
                                                     "), so a second game over the same save directory is not stopped");
        return refused(Outcome::cannotBeOpened, "the lock file " + shownPath(path.string()) + " cannot be locked (" +
                                                    std::strerror(error) + ")");
    }
    heldLocks().emplace(path, fd);
    return {Outcome::held, {}};
}

void StoreLock::releaseAll() {
    // Closing a descriptor lets its flock go.
    for (const auto& [path, fd] : heldLocks()) ::close(fd);
    heldLocks().clear();
}

}  // namespace rt
