#include "StoreFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "StoreFormat.h"
#include "StoreLock.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/Trace.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// What makes each save's temporary name its own: mkostemp fills in the Xs.
constexpr std::string_view kUniqueTail = "-XXXXXX";

// Far above any store the game writes; a larger file is not one of ours.
constexpr std::uintmax_t kLargestStore = 1 << 20;

struct StoreRead {
    // Damaged: the bytes are not a store. Unreachable: the bytes cannot be
    // had now (permissions, an I/O error, not a file), whatever they hold.
    enum class Status { missing, good, damaged, unreachable } status = Status::missing;
    StoreData data;
    std::string bytes;
    std::string problem;  // what is wrong with the file: "is damaged (...)", "cannot be read (...)"
    bool checksummed = false;
};

StoreRead damaged(std::string problem) { return {StoreRead::Status::damaged, {}, {}, std::move(problem)}; }
StoreRead unreachable(std::string problem) { return {StoreRead::Status::unreachable, {}, {}, std::move(problem)}; }

bool tooLargeFile(const fs::path& path, const fs::file_status& status) {
    std::error_code ec;
    return fs::is_regular_file(status) && fs::file_size(path, ec) > kLargestStore && !ec;
}

// A symbolic link to nothing (a file or directory on a drive that is not
// mounted): what is wrong with it, else nothing.
std::optional<std::string> danglingLink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return std::nullopt;
    if (fs::status(path, ec).type() != fs::file_type::not_found) return std::nullopt;
    return "is a symbolic link to " + shownPath(fs::read_symlink(path, ec).string()) + ", which is not there";
}

// A directory or a link to nothing: no progress is there to lose, and a
// save renames nothing over it.
bool holdsNoFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec)) || danglingLink(path);
}

StoreRead readStore(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        std::optional<std::string> dangling = danglingLink(path);
        return dangling ? unreachable(*dangling) : StoreRead{};
    }
    if (ec) return unreachable("cannot be read (" + ec.message() + ")");
    std::string problem;
    std::optional<std::string> bytes = RegularFile::read(path, kLargestStore, problem);
    if (!bytes) return tooLargeFile(path, status) ? damaged(problem) : unreachable(problem);
    bool checksummed = false;
    auto data = StoreFormat::decode(*bytes, problem, checksummed);
    if (!data) return damaged("is damaged (" + problem + ")");
    return {StoreRead::Status::good, std::move(*data), std::move(*bytes), {}, checksummed};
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
        Trace::warn("saved data " + shownPath(path.string()) + " " + problem + " and cannot be moved aside (" +
                    ec.message() + ")");
        return false;
    }
    Trace::warn("saved data " + shownPath(path.string()) + " " + problem + "; it is kept as " +
                shownPath(aside.string()));
    return true;
}

void warnNoBackup(const std::string& problem) {
    Trace::warn("no backup of the saved progress can be kept: " + problem + "; the progress is saved without one");
}

bool failed(std::string& problem, std::string reason) {
    problem = std::move(reason);
    return false;
}

std::string systemError() { return std::strerror(errno); }

fs::path withSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

// A temporary file beside `target`, named for this save alone, whose bytes
// reach the disk before it is renamed into place.
std::optional<fs::path> writeTemporary(const fs::path& target, const std::string& bytes, std::string& problem) {
    std::string name = target.string() + ".tmp" + std::string(kUniqueTail);
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        failed(problem,
               "a temporary file beside " + shownPath(target.string()) + " cannot be made (" + systemError() + ")");
        return std::nullopt;
    }
    bool written = RegularFile::writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) problem = shownPath(name) + " cannot be written (" + systemError() + ")";
    if (::close(fd) != 0 && written) {
        written = false;
        problem = shownPath(name) + " cannot be written (" + systemError() + ")";
    }
    if (!written) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return fs::path(name);
}

bool renameInto(const fs::path& from, const fs::path& to, std::string& problem) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    ::unlink(from.c_str());
    return failed(problem, shownPath(to.string()) + " cannot be replaced (" + ec.message() + ")");
}

bool replaceDurably(const fs::path& target, const std::string& bytes, std::string& problem) {
    std::optional<fs::path> temp = writeTemporary(target, bytes, problem);
    return temp && renameInto(*temp, target, problem);
}

void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The tail as mkostemp made it: the dash, then letters or digits for the Xs.
bool isUniqueTail(std::string_view tail) {
    return tail.size() == kUniqueTail.size() && tail.front() == kUniqueTail.front() &&
           std::all_of(tail.begin() + 1, tail.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// A save's temporary, "<fixed>" and a unique tail, or the fixed name older
// versions wrote to; nothing else that starts alike, since the folder of a
// linked store may hold the player's own files.
bool isTemporaryOf(std::string_view found, std::string_view fixed) {
    if (!found.starts_with(fixed)) return false;
    std::string_view rest = found.substr(fixed.size());
    return rest.empty() || isUniqueTail(rest);
}

// A save cut short leaves its temporary files ("<store>.tmp-…", "<store>.bak.tmp-…";
// older versions left "<store>.tmp" and "<store>.bak.tmp"); the store itself is
// whole. Only files and links are removed: anything else was not left by a save.
void removeLeftovers(const fs::path& store) {
    const std::string name = store.filename().string();
    const std::string temp = name + ".tmp", backupTemp = name + ".bak.tmp";
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(store.parent_path(), ec)) {
        const std::string found = entry.path().filename().string();
        if (!isTemporaryOf(found, temp) && !isTemporaryOf(found, backupTemp)) continue;
        fs::file_type type = entry.symlink_status(ec).type();
        if (type != fs::file_type::regular && type != fs::file_type::symlink) continue;
        if (fs::remove(entry.path(), ec))
            trace("removed " + shownPath(entry.path().string()) + ", left by a save that was cut short");
    }
}

}  // namespace

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {}

fs::path StoreFile::backupPath() const { return withSuffix(path_, ".bak"); }

StoreFile::Origin StoreFile::origin() const {
    if (loadedFrom_ == Source::none) return Origin::none;
    return loadedChecksummed_ ? Origin::checksummedFile : Origin::olderFile;
}

fs::path StoreFile::fileOf(Source source) const { return source == Source::store ? path_ : backupPath(); }

// The file read after `source`: the backup after the store, then none.
StoreFile::Source StoreFile::after(Source source) { return source == Source::store ? Source::backup : Source::none; }

StoreData StoreFile::open() {
    if (path_.empty()) return {};
    takeLock();
    if (!refusal_.empty()) {
        Trace::warn(refusal_ + "; this run neither reads nor saves it");
        return {};
    }
    // Without the lock a temporary may be another game's save in progress.
    if (locked_) removeLeftovers(path_);
    return readFrom(Source::store);
}

void StoreFile::takeLock() {
    const fs::path directory = path_.parent_path();
    if (std::optional<std::string> dangling = danglingLink(directory)) {
        refusal_ = "the save directory " + shownPath(directory.string()) + " " + *dangling;
        return;
    }
    StoreLock::Result taken = StoreLock::take(path_);
    locked_ = taken.outcome == StoreLock::Outcome::held;
    if (taken.outcome == StoreLock::Outcome::unsupported) Trace::warn(taken.problem);
    else if (!locked_) refusal_ = taken.problem;
}

StoreData StoreFile::reject(const std::string& problem) {
    if (loadedFrom_ == Source::none) return {};
    const fs::path file = fileOf(loadedFrom_);
    const std::string damage = "is damaged (" + problem + ")";
    // Left where it is, it would become the backup at the next save.
    if (!setAside(file, damage)) refusal_ = shownPath(file.string()) + " " + damage + " and cannot be moved aside";
    return readFrom(after(loadedFrom_));
}

// The first good file from `first` on; damaged ones on the way are set aside.
StoreData StoreFile::readFrom(Source first) {
    for (Source source = first; source != Source::none; source = after(source)) {
        const fs::path file = fileOf(source);
        StoreRead read = readStore(file);
        switch (read.status) {
            case StoreRead::Status::missing:
                break;
            case StoreRead::Status::good:
                if (source == Source::backup)
                    Trace::warn("saved data is read from its backup " + shownPath(file.string()));
                loadedFrom_ = source;
                loadedChecksummed_ = read.checksummed;
                return std::move(read.data);
            case StoreRead::Status::damaged:
                setAside(file, read.problem);
                break;
            case StoreRead::Status::unreachable:
                if (source == Source::backup && holdsNoFile(file)) keptWithoutBackup(file, read.problem);
                else leaveInPlace(file, read.problem);
                break;
        }
    }
    loadedFrom_ = Source::none;
    return {};
}

void StoreFile::leaveInPlace(const fs::path& file, const std::string& problem) {
    refusal_ = shownPath(file.string()) + " " + problem + " and is left as it is";
    Trace::warn("saved data " + shownPath(file.string()) + " " + problem +
                "; it is left as it is, and this run saves no progress");
}

void StoreFile::keptWithoutBackup(const fs::path& backup, const std::string& problem) {
    warnNoBackup(shownPath(backup.string()) + " " + problem);
    backupFailing_ = true;
}

bool StoreFile::save(const StoreData& data, std::string& problem) {
    if (path_.empty()) return failed(problem, "there is no save directory (no --save-dir and no home directory)");
    if (!refusal_.empty()) return failed(problem, refusal_);
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec)
        return failed(problem, "the save directory " + shownPath(path_.parent_path().string()) + " cannot be made (" +
                                   ec.message() + ")");

    std::optional<fs::path> temp = writeTemporary(path_, StoreFormat::encode(data), problem);
    if (!temp) return false;
    if (!keepBackupOfCurrent(problem) || !renameInto(*temp, path_, problem)) {
        ::unlink(temp->c_str());
        return false;
    }
    syncDirectory(path_.parent_path());
    loadedFrom_ = Source::none;
    return true;
}

// The store about to be replaced becomes the backup when it is good; a
// damaged one is moved aside rather than replaced unseen, and one that
// cannot be read now is not replaced at all.
bool StoreFile::keepBackupOfCurrent(std::string& problem) {
    StoreRead current = readStore(path_);
    switch (current.status) {
        case StoreRead::Status::missing:
            return true;
        case StoreRead::Status::damaged:
            if (setAside(path_, current.problem)) return true;
            return failed(problem, shownPath(path_.string()) + " " + current.problem + " and is not replaced unseen");
        case StoreRead::Status::unreachable:
            return failed(problem, shownPath(path_.string()) + " " + current.problem + " and is not written over");
        case StoreRead::Status::good:
            break;
    }
    keepBackup(current.bytes);
    return true;
}

// Progress saved without a backup (a directory in its place, no room for it
// on the disk) is better than progress lost at exit; said once while it
// keeps failing.
void StoreFile::keepBackup(const std::string& bytes) {
    std::string problem;
    std::optional<std::string> dangling = danglingLink(backupPath());
    // A link to nothing is left for when its target is back.
    if (dangling) problem = shownPath(backupPath().string()) + " " + *dangling;
    const bool kept = !dangling && replaceDurably(backupPath(), bytes, problem);
    if (!kept && !backupFailing_) warnNoBackup(problem);
    backupFailing_ = !kept;
}

}  // namespace rt
