#include "StoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "StoreFormat.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Far above any store the game writes; a larger file is not one of ours.
constexpr std::uintmax_t largestStore = 1 << 20;

struct StoreRead {
    enum class Status { missing, good, bad } status = Status::missing;
    StoreData data;
    std::string bytes;
    std::string problem;
};

StoreRead bad(std::string problem) { return {StoreRead::Status::bad, {}, {}, std::move(problem)}; }

StoreRead readStore(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return bad(ec.message());
    if (!fs::is_regular_file(status)) return bad("not a regular file");
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return bad(ec.message());
    if (size > largestStore) return bad("too large to be a store");
    std::ifstream in(path, std::ios::binary);
    if (!in) return bad("it cannot be opened");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string problem;
    auto data = StoreFormat::decode(bytes, problem);
    if (!data) return bad(problem);
    return {StoreRead::Status::good, std::move(*data), std::move(bytes), {}};
}

void warn(const std::string& message) { std::fprintf(stderr, "velkandrost: %s\n", message.c_str()); }

fs::path freeAsideName(const fs::path& path) {
    fs::path aside = path;
    aside += ".unreadable";
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) {
        aside = path;
        aside += ".unreadable-" + std::to_string(n);
    }
    return aside;
}

bool setAside(const fs::path& path, const std::string& problem) {
    fs::path aside = freeAsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        warn("saved data " + path.string() + " cannot be read (" + problem + ") nor moved aside: " + ec.message());
        return false;
    }
    warn("saved data " + path.string() + " cannot be read (" + problem + "); it is kept as " + aside.string());
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The bytes reach the disk before the file is renamed into place.
bool writeDurably(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) ::unlink(path.c_str());
    return written;
}

bool renameInto(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) ::unlink(from.c_str());
    return !ec;
}

void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path withSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

}  // namespace

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {}

fs::path StoreFile::backupPath() const { return withSuffix(path_, ".bak"); }

StoreData StoreFile::load() const {
    if (path_.empty()) return {};
    StoreRead current = readStore(path_);
    if (current.status == StoreRead::Status::good) return std::move(current.data);
    if (current.status == StoreRead::Status::bad) setAside(path_, current.problem);

    StoreRead backup = readStore(backupPath());
    if (backup.status == StoreRead::Status::good) {
        warn("saved data is read from its backup " + backupPath().string());
        return std::move(backup.data);
    }
    if (backup.status == StoreRead::Status::bad) setAside(backupPath(), backup.problem);
    return {};
}

bool StoreFile::save(const StoreData& data) const {
    if (path_.empty()) return false;
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec) return false;

    fs::path temp = withSuffix(path_, ".tmp");
    if (!writeDurably(temp, StoreFormat::encode(data))) return false;
    if (!keepBackupOfCurrent() || !renameInto(temp, path_)) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(path_.parent_path());
    return true;
}

// The store about to be replaced becomes the backup when it is good; one that
// cannot be read is moved aside rather than replaced unseen.
bool StoreFile::keepBackupOfCurrent() const {
    StoreRead current = readStore(path_);
    switch (current.status) {
        case StoreRead::Status::missing:
            return true;
        case StoreRead::Status::bad:
            return setAside(path_, current.problem);
        case StoreRead::Status::good:
            break;
    }
    fs::path backupTemp = withSuffix(backupPath(), ".tmp");
    return writeDurably(backupTemp, current.bytes) && renameInto(backupTemp, backupPath());
}

}  // namespace rt
