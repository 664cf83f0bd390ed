#include "StoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "StoreFormat.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/Trace.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Far above any store the game writes; a larger file is not one of ours.
constexpr std::uintmax_t kLargestStore = 1 << 20;

struct StoreRead {
    enum class Status { missing, good, bad } status = Status::missing;
    StoreData data;
    std::string bytes;
    std::string problem;  // what is wrong with the file: "is damaged (...)", "cannot be read (...)"
};

StoreRead bad(std::string problem) { return {StoreRead::Status::bad, {}, {}, std::move(problem)}; }

StoreRead readStore(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return bad("cannot be read (" + ec.message() + ")");
    std::string problem;
    std::optional<std::string> bytes = RegularFile::read(path, kLargestStore, problem);
    if (!bytes) return bad(problem);
    auto data = StoreFormat::decode(*bytes, problem);
    if (!data) return bad("is damaged (" + problem + ")");
    return {StoreRead::Status::good, std::move(*data), std::move(*bytes), {}};
}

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
        Trace::warn("saved data " + path.string() + " " + problem + " and cannot be moved aside (" + ec.message() + ")");
        return false;
    }
    Trace::warn("saved data " + path.string() + " " + problem + "; it is kept as " + aside.string());
    return true;
}

bool failed(std::string& problem, std::string reason) {
    problem = std::move(reason);
    return false;
}

std::string systemError() { return std::strerror(errno); }

// The bytes reach the disk before the file is renamed into place.
bool writeDurably(const fs::path& path, const std::string& bytes, std::string& problem) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return failed(problem, path.string() + " cannot be made (" + systemError() + ")");
    bool written = RegularFile::writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) problem = path.string() + " cannot be written (" + systemError() + ")";
    if (::close(fd) != 0 && written) {
        written = false;
        problem = path.string() + " cannot be written (" + systemError() + ")";
    }
    if (!written) ::unlink(path.c_str());
    return written;
}

bool renameInto(const fs::path& from, const fs::path& to, std::string& problem) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    ::unlink(from.c_str());
    return failed(problem, to.string() + " cannot be replaced (" + ec.message() + ")");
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

// A save cut short leaves its temporary file; the store itself is whole. Only
// files and links are removed: anything else was not left by a save.
void removeLeftover(const fs::path& temp) {
    std::error_code ec;
    fs::file_type type = fs::symlink_status(temp, ec).type();
    if (type != fs::file_type::regular && type != fs::file_type::symlink) return;
    if (fs::remove(temp, ec)) trace("removed " + temp.string() + ", left by a save that was cut short");
}

}  // namespace

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {}

fs::path StoreFile::backupPath() const { return withSuffix(path_, ".bak"); }

StoreData StoreFile::load() const {
    if (path_.empty()) return {};
    removeLeftover(withSuffix(path_, ".tmp"));
    removeLeftover(withSuffix(backupPath(), ".tmp"));
    StoreRead current = readStore(path_);
    if (current.status == StoreRead::Status::good) return std::move(current.data);
    if (current.status == StoreRead::Status::bad) setAside(path_, current.problem);

    StoreRead backup = readStore(backupPath());
    if (backup.status == StoreRead::Status::good) {
        Trace::warn("saved data is read from its backup " + backupPath().string());
        return std::move(backup.data);
    }
    if (backup.status == StoreRead::Status::bad) setAside(backupPath(), backup.problem);
    return {};
}

bool StoreFile::save(const StoreData& data, std::string& problem) const {
    if (path_.empty()) return failed(problem, "there is no save directory (no --save-dir and no home directory)");
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec) return failed(problem, "the save directory " + path_.parent_path().string() + " cannot be made (" +
                                       ec.message() + ")");

    fs::path temp = withSuffix(path_, ".tmp");
    if (!writeDurably(temp, StoreFormat::encode(data), problem)) return false;
    if (!keepBackupOfCurrent(problem) || !renameInto(temp, path_, problem)) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(path_.parent_path());
    return true;
}

// The store about to be replaced becomes the backup when it is good; one that
// cannot be read is moved aside rather than replaced unseen.
bool StoreFile::keepBackupOfCurrent(std::string& problem) const {
    StoreRead current = readStore(path_);
    switch (current.status) {
        case StoreRead::Status::missing:
            return true;
        case StoreRead::Status::bad:
            if (setAside(path_, current.problem)) return true;
            return failed(problem, path_.string() + " " + current.problem + " and is not replaced unseen");
        case StoreRead::Status::good:
            break;
    }
    fs::path backupTemp = withSuffix(backupPath(), ".tmp");
    return writeDurably(backupTemp, current.bytes, problem) && renameInto(backupTemp, backupPath(), problem);
}

}  // namespace rt
