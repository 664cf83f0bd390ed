#pragma once

#include <filesystem>
#include <string>

#include "StoreData.h"

namespace rt {

// The file of one local store, with its backup beside it. Saving writes a
// temporary file of its own and renames it over the store, after copying the
// store it replaces to the backup; a backup that cannot be kept is reported
// and does not stop the store being saved.
//
// Opening takes the store's lock first: a store another game holds, or whose
// lock file cannot be opened, is neither read nor written; so is one whose
// save directory links to nothing. A file whose content is damaged is renamed
// aside (".unreadable", numbered when taken) and reported, never deleted or
// written over. A file that cannot be opened for another reason (permissions,
// an I/O error, something not a file in its place, a link to nothing) is
// reported and left where it is, and nothing is saved for the rest of the
// run, so progress that cannot be read now is not replaced by a game started
// without it; but a backup whose place holds a directory or a link to nothing
// only means the store is saved without a backup. The temporary files a save
// cut short leaves behind are removed on opening, under the lock.
class StoreFile {
public:
    // Where the data handed out came from: no file (none was read, or a save
    // has written the data since), a file whose checksum vouches for every
    // byte, or one written before the checksum was kept, whose damage only
    // its reader can tell.
    enum class Origin { none, checksummedFile, olderFile };

    explicit StoreFile(std::filesystem::path path);

    std::filesystem::path backupPath() const;

    // The store's data, else its backup's, else nothing.
    StoreData open();
    // The data last handed out hold what their reader cannot use (`problem`
    // says what): the file they came from is set aside as damaged, and the
    // data of the next file (the backup) are handed out, else nothing.
    StoreData reject(const std::string& problem);
    // False, leaving the store file as it was, when any step fails; `problem`
    // then says which step and why.
    bool save(const StoreData& data, std::string& problem);
    // Saving is refused for the rest of the run.
    bool savingRefused() const { return !refusal_.empty(); }
    Origin origin() const;

private:
    enum class Source { store, backup, none };

    std::filesystem::path fileOf(Source source) const;
    static Source after(Source source);
    // Another game's lock, a lock file that cannot be made or opened, or a
    // save directory that links to nothing refuses the store for the run; a
    // file system that cannot lock at all is reported and leaves it unlocked.
    void takeLock();
    StoreData readFrom(Source first);
    void leaveInPlace(const std::filesystem::path& file, const std::string& problem);
    // The backup's place holds no file (a directory, a link to nothing): the
    // store is saved without a backup, and the player hears of it once.
    void keptWithoutBackup(const std::filesystem::path& backup, const std::string& problem);
    bool keepBackupOfCurrent(std::string& problem);
    void keepBackup(const std::string& bytes);

    std::filesystem::path path_;
    bool locked_ = false;
    // Where the data handed out came from, until a save replaces them.
    Source loadedFrom_ = Source::none;
    bool loadedChecksummed_ = false;
    // Why nothing is saved this run; empty while saving is allowed.
    std::string refusal_;
    // The last save could not keep a backup.
    bool backupFailing_ = false;
};

}  // namespace rt
