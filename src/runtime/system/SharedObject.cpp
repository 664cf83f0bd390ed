#include "SharedObject.h"

#include "PercentEncoding.h"
#include "StoreLock.h"
#include "runtime/core/Trace.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace rt {

namespace {

// Leaves room under the usual 255-byte limit for the backup and temporary suffixes.
constexpr std::size_t kLongestFileName = 200;

std::string& directorySetting() {
    static std::string directory;
    return directory;
}

std::map<fs::path, std::shared_ptr<SharedObject>>& openStores() {
    static std::map<fs::path, std::shared_ptr<SharedObject>> stores;
    return stores;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return (value && *value) ? value : nullptr;
}

fs::path homeDirectory() {
    if (const char* home = environment("HOME")) return home;
    const passwd* entry = ::getpwuid(::getuid());
    return (entry && entry->pw_dir) ? fs::path(entry->pw_dir) : fs::path();
}

bool isNameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string storeFileName(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("a local store needs a name");
    std::string fileName = SharedObject::fileNameFor(name) + ".store";
    if (fileName.size() > kLongestFileName) throw std::invalid_argument("the local store name is too long");
    return fileName;
}

// A store linked elsewhere (into a synced folder, say) is saved where the
// link leads, as if that path had been given, so the link keeps working; its
// temporary files, backup and lock lie beside the target, on the target's
// file system. A link to nothing is left for the store to report.
fs::path followingALink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::canonical(path, ec);
    return ec ? path : target;
}

}  // namespace

SharedObject::SharedObject(StoreFile file, StoreData data) : file_(std::move(file)), data_(std::move(data)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    std::string fileName = storeFileName(name);
    fs::path directory = saveDirectory();
    fs::path path = directory / fileName;
    auto& stores = openStores();
    auto found = stores.find(path);
    if (found != stores.end()) return found->second;
    // Without a save directory the store lives for the run only.
    StoreFile file(directory.empty() ? fs::path() : followingALink(path));
    StoreData data = file.open();
    auto store = std::make_shared<SharedObject>(std::move(file), std::move(data));
    stores.emplace(path, store);
    return store;
}

bool SharedObject::claim(const std::string& name, std::string& problem) {
    std::string fileName = storeFileName(name);
    fs::path directory = saveDirectory();
    if (directory.empty()) return true;
    StoreLock::Result taken = StoreLock::take(followingALink(directory / fileName));
    if (taken.outcome != StoreLock::Outcome::usedByAnotherGame) return true;
    problem = std::move(taken.problem);
    return false;
}

bool SharedObject::flush() {
    std::string problem;
    if (file_.save(data_, problem)) {
        saveFailing_ = false;
        return true;
    }
    // Said once while saving keeps failing, not on every save of the run.
    if (!saveFailing_)
        Trace::warn("progress cannot be saved: " + problem +
                    (file_.savingRefused() ? "; play goes on without saving"
                                           : "; play goes on, and every later save tries again"));
    saveFailing_ = true;
    return false;
}

void SharedObject::rejectData(const std::string& problem) { data_ = file_.reject(problem); }

void SharedObject::setSaveDirectory(std::string directory) { directorySetting() = std::move(directory); }

fs::path SharedObject::saveDirectory() {
    if (!directorySetting().empty()) return directorySetting();
    if (const char* dir = environment("VELK_SAVE_DIR")) return dir;
    const char* xdg = environment("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "velkandrost";
    fs::path home = homeDirectory();
    return home.empty() ? fs::path() : home / ".local" / "share" / "velkandrost";
}

std::string SharedObject::fileNameFor(std::string_view name) { return percentEncode(name, isNameByte); }

void SharedObject::unloadAll() {
    openStores().clear();
    StoreLock::releaseAll();
}

}  // namespace rt
