#pragma once

#include <filesystem>
#include <string>

#include "StoreData.h"

namespace rt {

// The file of one local store, with its backup beside it. Saving writes a
// temporary file and renames it over the store, after copying the store it
// replaces to the backup. A file that exists but cannot be read is renamed
// aside (".unreadable", numbered when taken) and reported, never deleted or
// written over. The temporary files a save cut short leaves behind are
// removed when the store is next loaded.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;

    // The store's data, else its backup's, else nothing.
    StoreData load() const;
    // False, leaving the store file as it was, when any step fails; `problem`
    // then says which step and why.
    bool save(const StoreData& data, std::string& problem) const;

private:
    bool keepBackupOfCurrent(std::string& problem) const;

    std::filesystem::path path_;
};

}  // namespace rt
