/*
 * Reads and writes whole files through POSIX descriptors. read opens without blocking, checks the
 * file type and size on that same descriptor, then reads in 64 KiB chunks while keeping to the
 * byte limit. write creates or truncates the file, hands the bytes to writeAll, and returns the
 * text of the first failure, including one reported by close.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Closes the descriptor when the scope ends, so every early return in read releases it; copying is
// deleted so it is closed only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string unreadable(int error) { return std::string("cannot be read (") + std::strerror(error) + ")"; }

std::string tooLarge(std::uintmax_t largest) { return "is larger than " + std::to_string(largest) + " bytes"; }

std::optional<std::string> refuse(std::string& problem, std::string reason) {
    problem = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RegularFile::read(const std::string& path, std::uintmax_t largest, std::string& problem) {
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer before the type check can refuse
    // it.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return refuse(problem, unreadable(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return refuse(problem, unreadable(errno));
    if (S_ISDIR(info.st_mode)) return refuse(problem, "is a directory, not a file");
    if (!S_ISREG(info.st_mode)) return refuse(problem, "is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > largest) return refuse(problem, tooLarge(largest));

    // The file may grow while it is read: the limit holds for what is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kChunk];
    for (;;) {
        ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        // A read interrupted by a signal is retried instead of being reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(problem, unreadable(errno));
        if (n == 0) return bytes;
        // With largest 100, 60 bytes held and a 50-byte chunk read, the total of 110 passes the
        // limit and the read is refused.
        if (bytes.size() + static_cast<std::size_t>(n) > largest) return refuse(problem, tooLarge(largest));
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

std::string RegularFile::write(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string problem;
    if (!writeAll(fd, bytes)) problem = std::strerror(errno);
    // A full disk may answer only when the file is closed.
    if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
    return problem;
}

bool RegularFile::writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write that makes no progress would loop forever, so it is reported as failed with
        // errno set to EIO, which write turns into text.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace rt
