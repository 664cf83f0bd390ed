#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "StoreData.h"
#include "StoreFile.h"
#include "runtime/core/Object.h"

namespace rt {

// A local store: typed values by key, kept in one file per store name in the
// save directory. Nothing reaches the disk until `flush`.
class SharedObject : public Object {
public:
    // The store of that name, read from its file on first use; the same object
    // for the same name (and save directory) for the rest of the run. Opening
    // takes the store's lock: a store another game holds, or whose lock file
    // cannot be opened, reads as empty and refuses every save. A store file
    // that is a symbolic link is read and saved where it leads, so it stays a
    // link. Throws std::invalid_argument for an empty name.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    // Takes the lock of the named store without reading it, so that no other
    // game uses the store meanwhile; false, with `problem` saying so, when
    // another game holds it.
    static bool claim(const std::string& name, std::string& problem);

    using Origin = StoreFile::Origin;

    StoreData& data() { return data_; }
    const StoreData& data() const { return data_; }
    // Where the data came from, so a reader can tell a store that holds none
    // of its keys from no store at all.
    Origin origin() const { return file_.origin(); }
    // Writes the data to the store's file; false when nothing was written (the
    // values stay here, and the next flush tries again). The first failure is
    // reported with its reason; later ones only after a flush has succeeded.
    bool flush();
    // The data read hold what the reader cannot use (`problem` says what):
    // the file they came from is set aside as damaged and reported, and the
    // data become the backup's, else empty.
    void rejectData(const std::string& problem);

    // The save directory: the one set here (--save-dir, tests), else
    // $VELK_SAVE_DIR, else $XDG_DATA_HOME/velkandrost, else
    // ~/.local/share/velkandrost. An empty directory clears the setting.
    static void setSaveDirectory(std::string directory);
    static std::filesystem::path saveDirectory();

    // The file name of a store: letters, digits, '-' and '_' stand as they are,
    // every other byte is %XX, so no name reaches outside the save directory.
    static std::string fileNameFor(std::string_view name);

    // Forgets the stores of this run and lets their locks go, so the next
    // getLocal takes the locks and reads the files again.
    static void unloadAll();

    // Made by getLocal; public for std::make_shared.
    SharedObject(StoreFile file, StoreData data);

private:
    StoreFile file_;
    StoreData data_;
    bool saveFailing_ = false;
};

}  // namespace rt
