#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace rt {

namespace {

// The locks this process holds, by lock file, so a second open of the same
// store shares the lock instead of being refused by it.
std::map<fs::path, std::weak_ptr<StoreLock>>& heldLocks() {
    static std::map<fs::path, std::weak_ptr<StoreLock>> locks;
    return locks;
}

fs::path lockPathOf(const fs::path& storePath) {
    fs::path lock = storePath;
    lock += ".lock";
    return lock;
}

}  // namespace

StoreLock::~StoreLock() { ::close(fd_); }

StoreLock::Result StoreLock::take(const fs::path& storePath) {
    const fs::path path = lockPathOf(storePath);
    std::weak_ptr<StoreLock>& known = heldLocks()[path];
    if (auto shared = known.lock()) return {Outcome::held, shared};

    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return {busy ? Outcome::usedByAnotherGame : Outcome::unavailable, nullptr};
    }
    auto lock = std::make_shared<StoreLock>(fd);
    known = lock;
    return {Outcome::held, lock};
}

std::string StoreLock::inUseMessage(const fs::path& storePath) {
    return "another game is using the saved progress in " + storePath.string() +
           "; close that game first, or give this one another save directory (--save-dir DIR or VELK_SAVE_DIR)";
}

}  // namespace rt
